// The lines that need no knowledge of the game.

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/input/Handlers.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/desktop/Screenshot.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "platform/render/Sprite.h"
#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/Gestures.h"
#include "tools/playtest/script/Monkey.h"
#include "tools/playtest/script/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string_view>

namespace Playtest {
namespace {

using namespace Platform;

DrawStats measureFrame() {
    DrawList list;
    return DrawPass::collect(list);
}

void wait(Playthrough& play, Arguments& line) {
    play.runFor(line.duration());
}

void untilShown(Playthrough& play, Arguments& line) {
    std::string path = line.word();
    play.runUntil([&] { return !Sight::shownAt(path).empty(); }, path);
}

void untilHidden(Playthrough& play, Arguments& line) {
    std::string path = line.word();
    play.runUntil([&] { return Sight::shownAt(path).empty(); }, path + " to go");
}

void away(Playthrough& play, Arguments& line) {
    play.stayAway(line.duration());
}

void tap(Playthrough& play, Arguments& line) {
    const Vector2 point = Gestures::aimAt(play, line.word());
    Gestures::heldTap(play, point);
}

void hold(Playthrough& play, Arguments& line) {
    const Vector2 point = Gestures::aimAt(play, line.word());
    Gestures::hold(play, point, line.duration());
}

void drag(Playthrough& play, Arguments& line) {
    Vector2 from = Gestures::aimAt(play, line.word());
    Vector2 distance{line.number(), line.number()};
    Gestures::drag(play, from, from + distance * Canvas::screenScale(), true);
}

void type(Playthrough& play, Arguments& line) {
    if (!Input::wantsText())
        throw ScriptFailure("no input field has the keyboard");
    Input::post(InputEvent::typed(line.text()));
    play.runFrame();
}

void dismiss(Playthrough& play, Arguments& line) {
    const std::string path = line.word();
    if (Sight::shownAt(path).empty())
        play.settle();  // it may be what the lines before bring up
    if (!Sight::shownAt(path).empty())
        Gestures::heldTap(play, Gestures::aimAt(play, path));
}

void expectShown(Playthrough&, Arguments& line) {
    Sight::requireShownAt(line.word());
}

void expectHidden(Playthrough&, Arguments& line) {
    if (std::vector<SceneObject*> shown = Sight::shownAt(line.word()); !shown.empty())
        throw ScriptFailure(shown.front()->path() + " is shown");
}

/// A tap anywhere on it would go to something else, as it does beneath a hint that lets one tap through.
void expectCovered(Playthrough&, Arguments& line) {
    for (SceneObject* object : Sight::requireShownAt(line.word()))
        if (HitTest::tapPointOf(*object))
            throw ScriptFailure(object->path() + " can be tapped");
}

/// Whether the button's face is the kit's grey one, as it is drawn for a state that would do nothing; such a button may
/// still take the tap, to say what it lacks.
bool drawnGrey(const SceneObject& object) {
    const auto* image = object.getComponent<Image>();
    const Sprite* sprite = image && image->enabled() ? image->shownSprite() : nullptr;
    return sprite && std::string_view(sprite->name()).ends_with("_grey");
}

/// A button that the player may not press, which the kit draws grey, or one drawn grey that says why when tapped.
void expectGrey(Playthrough&, Arguments& line) {
    for (SceneObject* object : Sight::requireShownAt(line.word())) {
        const auto* selectable = object->getComponent<Selectable>();
        if (!selectable)
            throw ScriptFailure(object->path() + " is no button");
        if (selectable->isInteractable() && !drawnGrey(*object))
            throw ScriptFailure(object->path() + " may be pressed, and is not drawn grey");
    }
}

bool answersTaps(const SceneObject& object) {
    auto* self = const_cast<SceneObject*>(&object);
    const auto* selectable = object.getComponent<Selectable>();
    return (!selectable || selectable->isInteractable()) && (Handlers::nearest<IPointerClickHandler>(self) == self ||
                                                             Handlers::nearest<IPointerDownHandler>(self) == self);
}

/// Within the frame, such as the menu bars, what scrolls beneath it is out of the view.
bool isWithin(const SceneObject& object, const std::vector<std::string>& frame) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (std::ranges::any_of(frame,
                                [&](const std::string& path) { return Sight::hasPath(at->sceneObject(), path); }))
            return true;
    return false;
}

/// Over every shown thing that answers taps, a grid of points: none may reach another such thing, not even at an edge.
void expectNothingCovered(Playthrough&, Arguments& line) {
    std::vector<std::string> frame;
    std::istringstream paths(line.atEnd() ? std::string() : line.text());
    for (std::string path; paths >> path;)
        frame.push_back(std::move(path));
    constexpr std::array shares{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    const Rect screen = Rect::fromCorners(Vector2(0), Screen::size());
    std::vector<std::string> found;
    for (SceneObject* object : Sight::allShown()) {
        if (!answersTaps(*object) || isWithin(*object, frame))
            continue;
        const Rect area = HitTest::screenAreaOf(*object).intersection(screen);
        SceneObject* cover = nullptr;
        for (const float y : shares)
            for (const float x : shares)
                if (SceneObject* hit =
                        area.isEmpty() ? nullptr : HitTest::tapTargetAt(area.min() + area.size() * Vector2(x, y));
                    hit && hit != object && !hit->transform().isChildOf(object->transform()) &&
                    !object->transform().isChildOf(hit->transform()) && !isWithin(*hit, frame))
                    cover = cover ? cover : hit;
        if (cover)
            found.push_back(fmt::format("{} lies under {}", object->path(), cover->path()));
    }
    if (!found.empty())
        throw ScriptFailure(fmt::format("{}", fmt::join(found, "; ")));
}

void expectText(Playthrough&, Arguments& line) {
    const std::string path = line.word();
    Sight::requireTextAt(path, line.text());
}

// Fails with those texts on or beneath the shown objects at the line's path that `faulty` finds, said as `fault`.
void expectNoTexts(Arguments& line, std::vector<std::string> (*faulty)(const SceneObject&), std::string_view fault) {
    std::vector<std::string> found;
    for (const SceneObject* object : Sight::requireShownAt(line.word()))
        std::ranges::move(faulty(*object), std::back_inserter(found));
    if (!found.empty())
        throw ScriptFailure(fmt::format("{}: {}", fault, fmt::join(found, ", ")));
}

void expectWhole(Playthrough&, Arguments& line) {
    expectNoTexts(line, Sight::cutTextsOf, "cut short");
}

void expectFullSize(Playthrough&, Arguments& line) {
    expectNoTexts(line, Sight::shrunkTextsOf, "shrunk");
}

void expectOneLine(Playthrough&, Arguments& line) {
    expectNoTexts(line, Sight::wrappedTextsOf, "wrapped");
}

/// Of the shown things at the path, the first that nothing covers, as a tap would mean; the first shown if all are.
/// What takes no taps, as a text, is covered by what is drawn over it and would take them in its place.
const SceneObject* uncoveredAt(std::string_view path) {
    const std::vector<SceneObject*> shown = Sight::requireShownAt(path);
    const auto uncovered = std::ranges::find_if(
        shown, [](SceneObject* object) { return HitTest::tapPointOf(*object) || Sight::isUncovered(*object); });
    return uncovered == shown.end() ? shown.front() : *uncovered;
}

/// With `acrossOnly`, only the left and right edges of FRAME bound it, as a tag that hangs below its button but stands
/// no wider than it.
void expectWithin(Arguments& line, bool acrossOnly) {
    const std::vector<SceneObject*> inner = Sight::requireShownAt(line.word());
    const SceneObject* frame = uncoveredAt(line.word());
    const Rect bounds = HitTest::screenAreaOf(*frame);
    constexpr float tolerance = Sight::layoutRounding;
    for (const SceneObject* object : inner) {
        const Rect area = HitTest::screenAreaOf(*object);
        const bool acrossOut = area.x < bounds.x - tolerance || area.max().x > bounds.max().x + tolerance;
        const bool upDownOut = area.y < bounds.y - tolerance || area.max().y > bounds.max().y + tolerance;
        if (acrossOut || (!acrossOnly && upDownOut))
            throw ScriptFailure(fmt::format("{} reaches out of {}{}", object->path(), frame->path(),
                                            acrossOnly ? fmt::format(" ({} to {} across, not {} to {})", area.x,
                                                                     area.max().x, bounds.x, bounds.max().x)
                                                       : std::string()));
    }
}

/// Popups, cards and close buttons keep a margin from every edge of the screen, where a finger or the phone's own
/// rounded corner would meet them.
void expectInsideScreen(Playthrough&, Arguments& line) {
    const std::vector<SceneObject*> shown = Sight::requireShownAt(line.word());
    const float margin = line.number();
    const Vector2 screen = Screen::size();
    for (const SceneObject* object : shown) {
        const Rect area = HitTest::screenAreaOf(*object);
        const float least = std::min({area.x, area.y, screen.x - area.max().x, screen.y - area.max().y});
        if (least < margin)
            throw ScriptFailure(fmt::format("{} stands {} from the screen's edge", object->path(), least));
    }
}

void expectApart(Playthrough&, Arguments& line) {
    const SceneObject* first = uncoveredAt(line.word());
    const SceneObject* second = uncoveredAt(line.word());
    const float least = line.number();
    const Rect a = HitTest::screenAreaOf(*first), b = HitTest::screenAreaOf(*second);
    const float across = std::max(a.x, b.x) - std::min(a.max().x, b.max().x);
    const float along = std::max(a.y, b.y) - std::min(a.max().y, b.max().y);
    if (const float gap = std::max(across, along); gap < least)
        throw ScriptFailure(fmt::format("{} and {} stand {} apart", first->path(), second->path(), gap));
}

/// Measures a picture against one that it should match, as one card's picture against another's in a row of cards.
void expectAsLarge(Playthrough&, Arguments& line) {
    const SceneObject* first = uncoveredAt(line.word());
    const SceneObject* second = uncoveredAt(line.word());
    const Vector2 size = HitTest::screenAreaOf(*first).size(), least = HitTest::screenAreaOf(*second).size();
    constexpr float tolerance = Sight::layoutRounding;
    if (size.x < least.x - tolerance || size.y < least.y - tolerance)
        throw ScriptFailure(fmt::format("{} is {} by {}, and {} is {} by {}", first->path(), size.x, size.y,
                                        second->path(), least.x, least.y));
}

void expectError(Playthrough& play, Arguments& line) {
    if (!play.excuseErrors(line.text()))
        throw ScriptFailure("no such error was logged");
}

void expectDrawCalls(Playthrough&, Arguments& line) {
    if (int calls = measureFrame().drawCalls; calls > line.count())
        throw ScriptFailure(fmt::format("the frame takes {}", calls));
}

/// Whether the object lies on one of the paths, which a script names with `allow shrink` or `allow overlap`.
std::function<bool(const SceneObject&)> onAnyOf(const std::vector<std::string>& paths) {
    return [&paths](const SceneObject& object) {
        return std::ranges::any_of(paths, [&](const std::string& path) { return Sight::hasPath(object, path); });
    };
}

/// A screenshot is also a check of every text that it shows: none cut short, none squeezed into its box below nine
/// tenths of its size but those that an `allow shrink` line lets shrink, and nothing in the way of anything else, and
/// no popup near the screen's edge, but what an `allow overlap` line lets be. The picture is saved either way, so that
/// a failed shot can be looked at.
void shot(Playthrough& play, Arguments& line) {
    Screenshot::savePng(Screenshot::capture(), line.text());
    std::vector<std::string> faults;
    if (const auto misfits = Sight::misfitTexts(onAnyOf(play.shrinkable())); !misfits.empty())
        faults.push_back(fmt::format("the shot shows texts that do not fit: {}", fmt::join(misfits, "; ")));
    if (const auto overlaps = Sight::overlapFaults(onAnyOf(play.overlappable())); !overlaps.empty())
        faults.push_back(fmt::format("the shot shows what is in the way: {}", fmt::join(overlaps, "; ")));
    if (!faults.empty())
        throw ScriptFailure(fmt::format("{}", fmt::join(faults, "; and ")));
}

void dump(Playthrough&, Arguments&) {
    DrawStats stats = measureFrame();
    fmt::print("{}drawn {} renderers in {} calls, {} culled\n", Sight::describeScreen(), stats.drawnRenderers,
               stats.drawCalls, stats.culledRenderers);
    std::fflush(stdout);
}

/// Ends the process as the system or a crash would, with no pause, no save and no close: only what the frames before
/// it wrote is on the disk, and each of them finished its saves.
void kill(Playthrough& play, Arguments&) {
    play.settle();
    std::fflush(stdout);
    std::fflush(stderr);
    std::raise(SIGKILL);
}

Command::Action pressing(Key key) {
    return [key](Playthrough& play, Arguments&) { Gestures::press(play, key); };
}

Command::Action switchingNetwork(bool reachable) {
    return [reachable](Playthrough&, Arguments&) { Application::setNetworkReachable(reachable); };
}

const Command commands[] = {
    {"wait", "DURATION", "runs frames: 500ms, 30s, 5m, 1h30m", wait},
    {"until shown", "PATH", "runs frames until it is; fails after 120 s", untilShown},
    {"until hidden", "PATH", "runs frames until it is; fails after 120 s", untilHidden},
    {"away", "DURATION", "leaves the game, moves the clock and comes back", away},
    {"kill", "", "ends the process with SIGKILL at once, as the system or a crash does; the script's last line", kill},
    {"network off", "", "makes the network unreachable", switchingNetwork(false)},
    {"network on", "", "makes it reachable again", switchingNetwork(true)},

    {"tap", "PATH", "fails if it is off the screen or something else would take the hit", tap},
    {"dismiss", "PATH", "taps it if it is shown, and else does nothing", dismiss},
    {"hold", "PATH DURATION", "presses it, keeps the pointer down for that long, and lets go", hold},
    {"drag", "PATH DX DY", "by that many canvas units, y up, and lets go at rest", drag},
    {"type", "TEXT", "into the input field that has the keyboard", type},
    {"submit", "", "presses Return", pressing(Key::Return)},
    {"back", "", "presses the back key", [](Playthrough& play, Arguments&) { Gestures::heldPress(play, Key::Escape); }},
    {"monkey", "COUNT", "that many seeded taps, drags, back keys and absences",
     [](Playthrough& play, Arguments& line) { Monkey::play(play, line.count()); }},
    {"monkey network", "", "lets the monkey switch the network off and on as well",
     [](Playthrough&, Arguments&) { Monkey::switchNetwork(); }},
    {"monkey avoid", "PATH", "keeps the monkey off it",
     [](Playthrough& play, Arguments& line) { play.keepMonkeyOff(line.word()); }},

    {"expect shown", "PATH", "it is active, visible and on the screen", expectShown},
    {"expect hidden", "PATH", "nothing at that path is", expectHidden},
    {"expect covered", "PATH", "it is shown, but a tap on it would go to something else", expectCovered},
    {"expect grey", "PATH", "it is shown, and is a button that may not be pressed or is drawn grey", expectGrey},
    {"expect nothing covered", "[FRAME...]",
     "no shown thing that answers taps lies in part under another, but what scrolls under the frame",
     expectNothingCovered},
    {"expect text", "PATH TEXT", "a text on or beneath it reads exactly so, less its tags", expectText},
    {"expect whole", "PATH", "every text on or beneath it fits its box, with no \"…\" and nothing spilling out",
     expectWhole},
    {"expect apart", "PATH PATH PIXELS", "the two shown things stand at least that far apart", expectApart},
    {"expect as large", "PATH PATH", "the first shown thing is at least as wide and as high as the second",
     expectAsLarge},
    {"expect within", "PATH FRAME", "every shown thing at PATH lies inside the rectangle of FRAME",
     [](Playthrough&, Arguments& line) { expectWithin(line, false); }},
    {"expect within width", "PATH FRAME", "every shown thing at PATH lies between the left and right edges of FRAME",
     [](Playthrough&, Arguments& line) { expectWithin(line, true); }},
    {"expect inside screen", "PATH PIXELS", "every shown thing at PATH keeps at least that far from the screen's edges",
     expectInsideScreen},
    {"expect full size", "PATH", "every text on or beneath it is shown at its own size, not shrunk to fit its box",
     expectFullSize},
    {"expect one line", "PATH", "every text on or beneath it takes a single line", expectOneLine},
    {"expect error", "TEXT", "the last line that acted logged an error which contains it", expectError},
    {"expect draw calls", "COUNT", "the frame takes at most that many", expectDrawCalls},
    {"allow error", "TEXT", "tolerates errors that contain it, from here on",
     [](Playthrough& play, Arguments& line) { play.allowErrors(line.text()); }},

    {"allow shrink", "PATH", "lets the texts on or beneath it shrink to fit their boxes in the shots from here on",
     [](Playthrough& play, Arguments& line) { play.allowShrinking(line.word()); }},
    {"allow overlap", "PATH",
     "lets what lies on or beneath it overlap others, reach out of its frame or crowd the screen's edge in the shots "
     "from here on",
     [](Playthrough& play, Arguments& line) { play.allowOverlap(line.word()); }},
    {"allow other languages", "LINE",
     "lets that `expect` line fail from here on when the script is played in another language than its own",
     [](Playthrough& play, Arguments& line) { play.allowInOtherLanguages(line.text()); }},
    {"allow in", "LANGUAGE LINE",
     "lets that `expect` line fail from here on when the script is played in that language, as in its own",
     [](Playthrough& play, Arguments& line) {
         std::string language = line.word();
         play.allowInLanguage(std::move(language), line.text());
     }},

    {"shot", "FILE.png",
     "saves a screenshot, and fails if a text on it is cut short, shrunk below 9/10 of its size, or in the way "
     "of another thing or out of its frame, or if a popup crowds the screen's edge or the top bar",
     shot},
    {"dump", "", "prints the state, the visible texts and the tappable paths", dump},
};

}  // namespace
}  // namespace Playtest
