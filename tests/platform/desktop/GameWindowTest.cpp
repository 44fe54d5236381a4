/*
 * Opens the game's window on a virtual display and works it with xdotool, so that input comes
 * through the window system as a player's would. When such an event arrives cannot be foretold, so
 * the tests step the window until a condition holds instead of counting frames. A probe in the
 * scene notes its frames and the focus, pause and quit calls, from which the tests tell what the
 * window passed on.
 */
#include "platform/desktop/GameWindow.h"

#include "LifecycleProbe.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/canvas/text/InputField.h"
#include "platform/device/Application.h"
#include "tests/platform/support/TestContent.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/playtest/script/Sight.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The showroom in a real window, worked from outside the process.
class GameWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The order matters: the window needs a display, and the showroom needs the content to be
        // open. The checks stand in SetUp because an ASSERT returns from its function, which a
        // constructor does not allow.
        ASSERT_EQ(Testing::startVirtualDisplay(), "");
        Testing::openTestContent();
        window.emplace();
        showroom = Assets::require<SceneTemplate>("Scenes/Showroom")->instantiate();
        probe = SceneObject::create("probe");
        probe->addComponent<Testing::LifecycleProbe>(notes);
        window->step();
        xdotool("windowfocus --sync %1");
    }
    // The scene outlives the test: what the test put there goes with it, before the notes that the probe writes to.
    ~GameWindowTest() override {
        for (const Handle<SceneObject>& object : {showroom, probe})
            if (object)
                object->destroyNow();
        // The target rate belongs to the process, so a test that lowers it would slow those after
        // it.
        Application::setTargetFrameRate(frameRate);
    }

    // The search leaves the window it found for the commands chained behind it, which name it %1.
    // A failed ASSERT returns from this helper alone; the test itself goes on.
    static void xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --sync --name '^Glimmerwick$' " + commands).c_str()), 0);
    }

    // Turns a point of the screen, whose y counts upwards, into one of the window, whose y counts
    // downwards. In a 1200 by 800 window the screen is 600 wide and begins at x 300, so the point
    // (300, 100) is clicked at (600, 700).
    void pointAt(std::string_view path, const std::string& then) {
        Vector2 point = HitTest::centreOf(find(path));
        glm::ivec2 size = window->renderDevice().outputSize();
        Screen::Area screen = Screen::fitInto(size.x, size.y);
        xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} {}", screen.x + point.x, size.y - screen.y - point.y,
                            then));
    }

    // The condition is tried before each step, so one that lasts a single frame, such as a key
    // going down, is not stepped over. The limit keeps a failing test from hanging.
    bool eventually(const std::function<bool()>& holds) {
        auto limit = std::chrono::steady_clock::now() + 30s;
        while (!holds() && std::chrono::steady_clock::now() < limit)
            window->step();
        return holds();
    }

    static SceneObject& find(std::string_view path) { return *Playtest::Sight::requireShownAt(path).front(); }
    static bool isShown(std::string_view path) { return !Playtest::Sight::shownAt(path).empty(); }

    Testing::LifecycleProbe::Notes notes;
    // Left empty until SetUp has the display and the content ready.
    std::optional<GameWindow> window;
    Handle<SceneObject> showroom, probe;
    int frameRate = Application::targetFrameRate();
};

TEST_F(GameWindowTest, TakesRealMouseAndKeyEventsAlsoWhenLetterBoxed) {
    EXPECT_EQ(Screen::size(), Vector2(540, 960));
    pointAt("widgets/name", "click 1");
    ASSERT_TRUE(eventually(Input::wantsText));
    // BackSpace takes the x away again and Return ends the edit, which leaves "Wick".
    xdotool("key W i c k x BackSpace Return");
    ASSERT_TRUE(eventually([] { return !Input::wantsText(); }));
    EXPECT_EQ(find("widgets/name").getComponent<InputField>()->text(), "Wick");

    xdotool("key Escape");
    EXPECT_TRUE(eventually(Input::cancelWentDown));

    // Button 5 is the wheel turned down; three notches move the first row out of sight.
    pointAt("list", "click --repeat 3 --delay 1 5");
    EXPECT_TRUE(eventually([] { return !isShown("row0"); }));

    // The screen is at most three quarters as wide as it is high, so 800 high gives 600 wide with
    // bars of 300 at the sides. The click that follows lands only if the bars are reckoned with.
    xdotool("windowmove %1 0 0 windowsize %1 1200 800");
    ASSERT_TRUE(eventually([] { return Screen::size() == Vector2(600, 800); }));
    pointAt("open", "click 1");
    EXPECT_TRUE(eventually([] { return isShown("popup"); }));
}

TEST_F(GameWindowTest, RestsWhileMinimisedAndPausesBeforeASignalEndsIt) {
    xdotool("windowunmap %1");
    ASSERT_TRUE(eventually([&] { return !notes.hooks.empty(); }));
    int frames = notes.frames;
    window->step();
    EXPECT_EQ(notes.frames, frames);

    xdotool("windowmap %1");
    ASSERT_TRUE(eventually([&] { return notes.frames > frames; }));
    // The signal comes before run() is entered, which must therefore notice it, send the last
    // three hooks and return.
    std::raise(SIGTERM);
    window->run();

    EXPECT_THAT(notes.hooks, ElementsAre("unfocus", "pause", "resume", "focus", "unfocus", "pause", "quit"));
}

TEST_F(GameWindowTest, KeepsToTheFrameRateUntilTheGameQuits) {
    Application::setTargetFrameRate(5);
    window->step();
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 3; ++frame)
        window->step();
    // Five frames a second are 200 ms each, so three steps take about 600 ms; the bound leaves one
    // frame of slack. The step before the clock starts keeps the change of rate out of the
    // measure.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 400ms);

    Application::quit();
    window->run();
    EXPECT_THAT(notes.hooks, ElementsAre("quit"));
}

}  // namespace
}  // namespace Platform
