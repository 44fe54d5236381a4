/*
 * Boots the whole program on a prepared save in a temporary directory, plays it with real mouse
 * events and checks the result on the disk. Clicks leave through the xdotool command and come back
 * as window input, so the program notices them only while its window is being stepped.
 * eventually() does that stepping and is the wait behind the clicks and the checks of what is on
 * screen. The test ends by queuing a quit, letting the main loop finish and reading the save back.
 */
#include "app/startup/Startup.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/persistence/save/SaveFiles.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/desktop/GameWindow.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Screen.h"
#include "platform/device/Settings.h"
#include "platform/device/TemporaryDirectory.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/playtest/script/Sight.h"
#include "zuengine/foundation/core/Base64.h"
#include "zuengine/observable/core/Map.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

using namespace Platform;
using namespace std::chrono_literals;
namespace Startup = Kestin::Orvale::Startup;

/// The whole game in a real window on a display of its own, booted from a prepared save and worked with a real
/// mouse from outside the process.
class RealWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Testing::startVirtualDisplay(), "");
        Files::writeAtomically(home.path() / "settings.json", R"({"contentDirectory": ")" SHIPPED_DIRECTORY R"("})");
        Settings::load(home.path() / "settings.json");
        Startup::openContent();
        Startup::loadScene(Startup::startScene());
        Application::openDataDirectory(home.path() / "data");
        // The save has to lie in the data directory before the services are installed below, so
        // that the boot finds it. It is kept as Base64 on the disk: the readable JSON is encoded
        // here, and savedProfile() decodes it again.
        Kestin::Orvale::SaveFiles(Application::persistentDataPath())
            .write(ZuEngine::Base64::encode(Files::read(PREPARED_SAVES "/tower.json")));
        Startup::installServices(std::nullopt);
        Startup::installDeviceServices();
        // Built only now because it needs the display started at the top of SetUp(), which is why
        // the member is optional.
        window.emplace();
        window->step();
        xdotool("windowfocus --sync %1");
    }

    static void xdotool(const std::string& commands) {
        // With --sync the search waits until a window of exactly this name exists, and %1 in the
        // commands stands for the first one found. A failed assertion leaves this helper only, not
        // the test that called it.
        ASSERT_EQ(std::system(("xdotool search --sync --name '^Glimmerwick$' " + commands).c_str()), 0);
    }

    /// Once nothing else would take the hit, as when the loading screen has faded.
    void click(std::string_view path) {
        std::optional<Vector2> aim;
        ASSERT_TRUE(eventually([&] {
            // The condition stores the point while testing for it, so aim is filled once the wait
            // succeeds. Objects at the path without a tap point are passed over.
            for (SceneObject* shown : Playtest::Sight::shownAt(path))
                if ((aim = HitTest::tapPointOf(*shown)))
                    return true;
            return false;
        })) << path
            << " cannot be tapped";
        Vector2 point = *aim;
        glm::ivec2 size = window->renderDevice().outputSize();
        Screen::Area screen = Screen::fitInto(size.x, size.y);
        // xdotool counts y down from the top of the window, while the point counts it up from the
        // bottom of the fitted area. In a window 600 high with screen.y 0, a point at y 150 is
        // clicked at 450.
        xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", screen.x + point.x,
                            size.y - screen.y - point.y));
    }

    bool eventually(const std::function<bool()>& holds) {
        auto limit = std::chrono::steady_clock::now() + 60s;
        while (!holds() && std::chrono::steady_clock::now() < limit)
            window->step();
        // Asked once more after the loop, so the condition must bear being called repeatedly, even
        // after it has held.
        return holds();
    }

    static bool isShown(std::string_view path) { return !Playtest::Sight::shownAt(path).empty(); }
    // Gives 0 while agent 1 is not in the collection.
    static int firstAgentLevel() {
        auto agents = Kestin::Orvale::InventoryController::instance().agentMap();
        return agents->ContainsKey(1) ? agents->at(1)->level : 0;
    }
    /// The save on the disk.
    nlohmann::json savedProfile() const {
        std::string text;
        Kestin::Orvale::SaveFiles(Application::persistentDataPath()).read([&](std::string_view saved) {
            text = ZuEngine::Base64::decode(saved);
        });
        return nlohmann::json::parse(text);
    }

    // Declared before the window and so destroyed after it: the directory is still there while the
    // window shuts down.
    TemporaryDirectory home;
    std::optional<GameWindow> window;
};

TEST_F(RealWindowTest, BootsToTheTowerWhereAClickLevelsUpAndClosingTheWindowSaves) {
    constexpr std::string_view levelUp = "floor1/looks/Normal/overlay/upgradeButton";
    constexpr std::string_view collect = "idle_summary_panel/controls/window/row/collectButton";
    ASSERT_TRUE(eventually([&] { return isShown(collect); })) << "the boot did not greet the player back";
    click(collect);
    ASSERT_TRUE(eventually([&] { return !isShown("idle_summary_panel"); }));
    const int before = firstAgentLevel();

    click(levelUp);
    constexpr std::string_view confirm = "upgrade_panel/controls/window/row/upgradeButton";
    ASSERT_TRUE(eventually([&] { return isShown(confirm); }));
    click(confirm);
    ASSERT_TRUE(eventually([&] { return firstAgentLevel() == before + 1; }));

    SDL_Event quit{};
    quit.type = SDL_QUIT;  // what the window manager's close button leads to
    SDL_PushEvent(&quit);
    window->run();
    EXPECT_EQ(savedProfile()["Character"][0]["level"], before + 1);
}

}  // namespace
