/*
 * Runs a Lifecycle by hand with a clock that the test moves, so that a sleep of hours costs no
 * time, and reads from a probe which hooks the scene received. Apart from the fixture, one test
 * checks how window points map to screen pixels and one what a crash prints.
 */
#include "platform/desktop/Lifecycle.h"

#include "LifecycleProbe.h"
#include "platform/desktop/CrashReport.h"
#include "platform/desktop/SdlInput.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/scene/Time.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;
using ZuEngine::DateTime;

class LifecycleTest : public testing::Test {
protected:
    LifecycleTest() { probe->addComponent<Testing::LifecycleProbe>(notes); }
    // The scene and the clock outlive the test: neither may keep what points into it.
    ~LifecycleTest() override {
        if (probe)
            probe->destroyNow();
        ZuEngine::Clock::setSource({});
    }

    // Clock and frame move by the same span, so the wall time and the elapsed time agree.
    void frameAfter(double seconds) {
        now = now.addSeconds(seconds);
        lifecycle.runFrame(seconds);
    }

    // Declared before the lifecycle, whose clock function reads it.
    DateTime now{2026, 1, 5};
    Lifecycle lifecycle{[this] { return now; }};
    Testing::LifecycleProbe::Notes notes;
    Handle<SceneObject> probe = SceneObject::create("probe");
    double realtimeAtStart = Time::realtimeSinceStartup();  // the tests of one process share the engine's time
};

TEST_F(LifecycleTest, ASleepIsAnAbsenceThatBeganWithTheLastFrame) {
    frameAfter(2);
    EXPECT_THAT(notes.hooks, ElementsAre());

    frameAfter(8 * 3600);

    EXPECT_THAT(notes.hooks, ElementsAre("unfocus", "pause", "resume", "focus"));
    // All four hooks come within the one late frame, yet the pause is dated to the frame before
    // the gap and the resume to the frame after it.
    EXPECT_EQ(notes.pausedAt, DateTime(2026, 1, 5, 0, 0, 2));
    EXPECT_EQ(notes.resumedAt, DateTime(2026, 1, 5, 8, 0, 2));
    // The step the game sees is capped, while the real time grows by the full 28802 seconds.
    EXPECT_LE(Time::deltaTime(), Time::maximumDeltaTime);
    EXPECT_NEAR(Time::realtimeSinceStartup() - realtimeAtStart, 8 * 3600 + 2, 1e-6);
}

TEST_F(LifecycleTest, ASleepWhileMinimisedIsNoSecondAbsence) {
    lifecycle.leave();
    // While the game is away this runs no update and sends no hook; nor does the hour count as a
    // gap once it is back.
    frameAfter(3600);
    EXPECT_EQ(notes.frames, 0);
    lifecycle.comeBack();
    frameAfter(0.02);

    EXPECT_THAT(notes.hooks, ElementsAre("unfocus", "pause", "resume", "focus"));
    EXPECT_EQ(notes.frames, 1);
}

TEST_F(LifecycleTest, ClosingWhileMinimisedPausesOnlyOnce) {
    lifecycle.leave();
    // Leaving has sent "unfocus" and "pause" already, so closing adds nothing but "quit".
    lifecycle.close();
    EXPECT_THAT(notes.hooks, ElementsAre("unfocus", "pause", "quit"));
}

TEST_F(LifecycleTest, TheGamesOwnQuitSendsNothingElseButKeepsThePreferences) {
    TemporaryDirectory home;
    Application::openDataDirectory(home.path());
    Preferences::setInt("volume", 1);

    lifecycle.quit();

    EXPECT_THAT(notes.hooks, ElementsAre("quit"));
    // The test never calls save, so the file is there because quitting wrote it.
    EXPECT_TRUE(std::filesystem::exists(home.path() / "preferences.json"));
}

TEST(WindowMappingTest, APointOfADenseLetterBoxedWindowIsAPixelOfTheScreen) {
    // Two pixels make a point, and the screen is 600 wide from pixel 700 on. The result fits the
    // middle of the point: 350.5 * 2 - 700 is 1, and 800 - 0.5 * 2 is 799.
    WindowMapping mapping{{1000, 400}, {2000, 800}, Screen::fitInto(2000, 800)};
    EXPECT_EQ(mapping.toScreen(350, 0), glm::vec2(1, 799));
}

TEST(CrashReportDeathTest, NamesTheMetadata) {
    // A window's tests before it leave threads behind, and a forked child could hang on a lock that one of them held.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In this style the child runs the test again from its start, so it installs the report and
    // sets the metadata itself before it aborts.
    installCrashReport();
    Application::setCrashMetadata("service mode", "Production");
    EXPECT_DEATH(std::abort(), "has crashed: Aborted\n  service mode: Production");
}

}  // namespace
}  // namespace Platform
