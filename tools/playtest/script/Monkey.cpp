/*
 * Plays the game by chance, one action at a time, and reports the latest actions when the game
 * quits or logs an error. Each choice is drawn from Playthrough::choose, so the run's seed fixes
 * the sequence of draws. The loop in play has act pick and carry out an action, keeps the text it
 * returns, lets a random number of frames pass and then looks at the game's state. Taps and drags
 * go through touch, which turns down those that start on avoided objects. The network switch and
 * one list of avoided paths are shared by all runs in the process; a second list comes from the
 * run itself.
 */
#include "tools/playtest/script/Monkey.h"

#include "platform/canvas/input/HitTest.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "tools/playtest/script/Gestures.h"
#include "tools/playtest/script/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

namespace Playtest::Monkey {
namespace {

using namespace Platform;
using ZuEngine::TimeSpan;

constexpr std::size_t rememberedActions = 12;

// Either side of the five minutes from which an absence earns idle cash, and past midnight.
constexpr std::array absencesInSeconds{2, 60, 299, 301, 3600, 8 * 3600, 30 * 3600};
// Mostly too short for a popup to have finished opening.
constexpr std::array pausesInFrames{0, 0, 1, 3, 10, 10, 30, 60};

bool& switchesNetwork() {
    static bool switches = false;
    return switches;
}

std::vector<std::string>& avoidedPaths() {
    static std::vector<std::string> paths;
    return paths;
}

// Climbs from the object to its root, so a path on either list also covers what lies beneath it. A
// null object, where nothing was hit, is not avoided.
bool isAvoided(const Playthrough& play, const SceneObject* object) {
    const auto onPath = [&](const std::string& path) { return Sight::hasPath(*object, path); };
    for (; object; object = object->parentObject()) {
        if (std::ranges::any_of(avoidedPaths(), onPath) || std::ranges::any_of(play.monkeyAvoids(), onPath))
            return true;
    }
    return false;
}

template <class Items>
const auto& oneOf(Playthrough& play, const Items& items) {
    // The items must not be empty, as choose takes a remainder by their number. The result refers
    // into them, so they must outlive its use.
    return items[static_cast<std::size_t>(play.choose(static_cast<int>(items.size())))];
}

Vector2 anyPoint(Playthrough& play) {
    return Vector2{play.choose(Screen::width()), play.choose(Screen::height())};
}

/// A press or a drag from the point, unless that is forbidden ground.
std::string touch(Playthrough& play, Vector2 from, std::optional<Vector2> to) {
    // Only the starting point is tested; where a drag ends plays no part.
    const SceneObject* hit = HitTest::at(from).object;
    if (isAvoided(play, hit))
        return "nothing";
    // Described before the gesture, so the text names what lay there at that moment and does not
    // depend on the object lasting.
    std::string target = fmt::format("{} at {:.0f} {:.0f}", hit ? hit->path() : "nothing", from.x, from.y);
    if (to) {
        Gestures::drag(play, from, *to, false);
        return fmt::format("drag {} to {:.0f} {:.0f}", target, to->x, to->y);
    }
    Gestures::tap(play, from);
    return "tap " + target;
}

/// Does one thing and says what.
std::string act(Playthrough& play) {
    // One roll decides: 0 and 1 stay away, 2 switches the network, up to 9 goes back, 10 to 21
    // drags, 22 to 29 taps anywhere, and 30 to 99 taps a tappable target. Unless the network may
    // be switched, a 2 goes back as well.
    int percent = play.choose(100);
    if (percent < 2) {
        int seconds = oneOf(play, absencesInSeconds);
        play.stayAway(TimeSpan::fromSeconds(seconds));
        return fmt::format("away {}s", seconds);
    }
    if (percent < 3 && switchesNetwork()) {
        const bool reachable = !Application::isNetworkReachable();
        Application::setNetworkReachable(reachable);
        return reachable ? "network on" : "network off";
    }
    if (percent < 10) {
        Gestures::press(play, Key::Escape);
        return "back";
    }

    Vector2 point = anyPoint(play);
    if (percent < 22)
        return touch(play, point, anyPoint(play));
    if (percent >= 30) {
        // With nothing tappable on the screen, the random point drawn above stands.
        if (std::vector<HitTest::Tappable> targets = HitTest::tappables(); !targets.empty())
            point = oneOf(play, targets).point;
    }
    return touch(play, point, std::nullopt);
}

}  // namespace

void switchNetwork() {
    switchesNetwork() = true;
}

void avoid(std::string path) {
    avoidedPaths().push_back(std::move(path));
}

void play(Playthrough& play, int actions) {
    std::deque<std::string> recent;
    for (int number = 1; number <= actions; ++number) {
        recent.push_back(fmt::format("{}. {}", number, act(play)));
        if (recent.size() > rememberedActions)
            recent.pop_front();
        // Stops at a quit, because runFrame would then throw its own failure, without the list of
        // actions. At zero frames the next action follows at once.
        for (int frames = oneOf(play, pausesInFrames); frames > 0 && !play.hasQuit(); --frames)
            play.runFrame();

        if (play.hasQuit() || play.firstError()) {
            throw ScriptFailure(fmt::format("{} after\n  {}", play.hasQuit() ? "the game quit" : "an error was logged",
                                            fmt::join(recent, "\n  ")));
        }
    }
}

}  // namespace Playtest::Monkey
