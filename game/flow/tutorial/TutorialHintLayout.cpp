#include "game/flow/tutorial/TutorialHintLayout.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/canvas/text/CanvasText.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/core/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace Kestin::Orvale {

REGISTER_COMPONENT(TutorialHintLayout);

namespace {

// In the overlay's own units, as the template draws them.
constexpr float arrowSize = 56;
constexpr float arrowDistance = 34;  // from the target's edge to the arrow's middle
constexpr float ringWidth = 10;
constexpr float clearance = 8;     // kept free around the ring and the arrow as it bobs
constexpr float topBar = 66;       // the speech stays beneath the top bar's figures, and what hangs from it
constexpr float lowestSpeech = 8;  // and clear of the screen's foot
constexpr std::array speechScales{1.f, 0.92f, 0.84f, 0.76f, 0.68f};  // where it finds no room at its full height
constexpr float usualSpeech = 96;  // just above the bottom bar, where nothing is in the way
constexpr float stepPixels = 4;
constexpr float pictureWeight = 1e3f;  // a pixel of what the step shows is worth that many of anything else
constexpr double settleSeconds = 0.6;  // screens and popups have finished coming in by then

constexpr std::array sides{TutorialHintLayout::Side::Above, TutorialHintLayout::Side::Below,
                           TutorialHintLayout::Side::Left, TutorialHintLayout::Side::Right};

float area(const Rect& rect) {
    return rect.isEmpty() ? 0.f : rect.width * rect.height;
}

float covered(const Rect& part, std::span<const Rect> obstacles) {
    float sum = 0;
    for (const Rect& obstacle : obstacles)
        sum += area(part.intersection(obstacle));
    return sum;
}

Rect grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

/// How much `parts` hide of `view`. A small thing that they cut is lost whole. A text that they cut is lost whole too,
/// and what is left of it showing, in bits, costs as much again; a dimmed text that they cut costs only that.
float hidden(std::span<const Rect> parts, const TutorialHintLayout::View& view) {
    float sum = 0;
    for (const Rect& part : parts)
        sum += pictureWeight * covered(part, view.pictures);
    for (const Rect& obstacle : view.obstacles)
        if (const float over = covered(obstacle, parts); over > 0)
            sum += area(obstacle) <= view.cutWhole ? area(obstacle) : over;
    for (const Rect& text : view.texts)
        if (const float over = covered(text, parts); over > 0)
            sum += area(text) + std::max(area(text) - over, 0.f);
    for (const Rect& text : view.dimmed) {
        const float over = covered(text, parts);
        if (const float left = area(text) - over; over > 0 && left > 1)
            sum += left;
    }
    return sum;
}

bool inside(const Rect& rect, const Rect& bounds) {
    return rect.x >= bounds.x && rect.y >= bounds.y && rect.max().x <= bounds.max().x && rect.max().y <= bounds.max().y;
}

/// The canvas that a thing is drawn with, among those that sort on their own: a screen, a popup, the world.
const Canvas* layerOf(const SceneObject& object) {
    const Canvas* canvas = object.getComponentInParent<Canvas>(true);
    while (canvas && !canvas->overrideSorting() && &canvas->rootCanvas() != canvas) {
        const SceneObject* parent = canvas->sceneObject().parentObject();
        canvas = parent ? parent->getComponentInParent<Canvas>(true) : nullptr;
    }
    return canvas;
}

/// The panel's frame puts its parts a level or two down.
Transform* descendant(const SceneObject& root, std::string_view name) {
    for (const SceneObject* object : root.subtree(true))
        if (object->name() == name)
            return &object->transform();
    return nullptr;
}

/// Where a text's letters stand on the screen, with half an em around them so that nothing crowds them: a label's box
/// is often far wider than what it says.
Rect inkOnScreen(const SceneObject& object, const CanvasText& text) {
    const Rect box = HitTest::screenAreaOf(object);
    const Rect local = object.rectTransform().rect();
    if (local.width <= 0 || local.height <= 0)
        return box;
    const Rect area = text.textArea();
    const Rect& lines = text.layout().bounds;  // from the area's top-left corner
    const Vector2 topLeft(area.x, area.max().y);
    const Vector2 margin(0.5f * text.layout().fontSize);
    const Rect ink = Rect::fromCorners(topLeft + lines.min() - margin, topLeft + lines.max() + margin);
    const float sx = box.width / local.width, sy = box.height / local.height;
    return {box.x + (ink.x - local.x) * sx, box.y + (ink.y - local.y) * sy, ink.width * sx, ink.height * sy};
}

}  // namespace

Rect TutorialHintLayout::pointerArea(const Rect& target, const Pointer& pointer, Side side) {
    Vector2 middle = target.center();
    switch (side) {
    case Side::Above: middle.y = target.max().y + pointer.distance; break;
    case Side::Below: middle.y = target.y - pointer.distance; break;
    case Side::Left: middle.x = target.x - pointer.distance; break;
    case Side::Right: middle.x = target.max().x + pointer.distance; break;
    }
    const float half = pointer.size / 2;
    return Rect::fromCorners(middle - half, middle + half);
}

std::pair<float, float> TutorialHintLayout::speechHeight(const Speech& speech, std::span<const Rect> keepClear,
                                                         const View& view) {
    std::pair best{speech.lowest, std::numeric_limits<float>::infinity()};
    std::vector<Rect> parts(speech.parts.size());
    const auto consider = [&](float height) {
        float score = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            parts[i] = speech.parts[i];
            parts[i].y += height;
            // Anything over the thing to tap outweighs whatever else it might hide.
            score += 1e6f * covered(parts[i], keepClear) + pictureWeight * covered(parts[i], view.windows);
        }
        score += hidden(parts, view);
        if (score + 1e-3f * std::abs(height - speech.preferred) <
            best.second + 1e-3f * std::abs(best.first - speech.preferred))
            best = {height, score};
    };
    for (float height = speech.lowest; height <= speech.highest; height += stepPixels)
        consider(height);
    consider(std::clamp(speech.preferred, speech.lowest, std::max(speech.lowest, speech.highest)));
    return best;
}

std::pair<TutorialHintLayout::Side, float> TutorialHintLayout::pointAndSpeak(const Rect& target, const Pointer& pointer,
                                                                             const Rect& screen, const Speech& speech,
                                                                             const View& view) {
    std::pair best{Side::Above, speech.lowest};
    float least = std::numeric_limits<float>::infinity();
    const Rect ring = grown(target, pointer.ring + pointer.clearance);
    for (const Side side : sides) {
        const Rect arrow = pointerArea(target, pointer, side);
        if (!inside(arrow, screen))
            continue;
        const Rect keepClear[] = {ring, grown(arrow, pointer.clearance)};
        const auto [height, speechHides] = speechHeight(speech, keepClear, view);
        if (const float score = hidden({&arrow, 1}, view) + speechHides; score < least) {
            least = score;
            best = {side, height};
        }
    }
    return best;
}

TutorialHintLayout::Placement TutorialHintLayout::fit(const Rect* target, const Pointer& pointer, const Rect& screen,
                                                      const Speech& speech, const View& view) {
    float full = 0;
    for (const Rect& part : speech.parts)
        full = std::max(full, part.max().y);
    const Rect ring = target ? grown(*target, pointer.ring + pointer.clearance) : Rect{};
    // Where every height lies over the target, the picture or the window, the speech keeps its full height.
    Placement best;
    for (const float scale : speechScales) {
        Speech shorter = speech;
        // The bubble gives up no more than the room that its words leave, or they would have to shrink.
        const float spare = shorter.parts.size() > 1 ? shorter.parts[1].height - speech.bubbleLeast : full;
        const float lost = std::clamp(full * (1 - scale), 0.f, std::max(spare, 0.f));
        for (std::size_t i = 0; i < shorter.parts.size(); ++i) {
            Rect& part = shorter.parts[i];
            if (i == 0)  // the guide shrinks towards its foot at the left
                part = {part.x, part.y * scale, part.width * scale, part.height * scale};
            else  // the bubble keeps its foot and its words
                part.height -= lost;
        }
        shorter.highest += lost;
        Placement placed{.scale = scale, .lost = lost};
        if (target)
            std::tie(placed.side, placed.height) = pointAndSpeak(*target, pointer, screen, shorter, view);
        else
            placed.height = speechHeight(shorter, {}, view).first;
        if (scale == speechScales.front())
            best = placed;
        float over = 0;
        for (Rect part : shorter.parts) {
            part.y += placed.height;
            over += covered(part, view.pictures) + covered(part, view.windows) + area(part.intersection(ring));
        }
        if (over < 1)  // not a pixel of them
            return placed;
    }
    return best;
}

void TutorialHintLayout::onLateUpdate() {
    Transform* hints = descendant(sceneObject(), "hints");
    if (!hints)
        return;
    SceneObject* shown = nullptr;
    for (Transform* hint : hints->children())
        if (hint->sceneObject().activeInHierarchy())
            shown = &hint->sceneObject();
    if (!shown)
        return;

    const double now = Time::unscaledTime();
    const Transform* target = shown->transform().find("target");
    const Rect targetArea = target ? HitTest::screenAreaOf(target->sceneObject()) : Rect{};
    const bool moved = glm::distance(targetArea.center(), placedTarget.center()) > 24.f;
    if (shown->name() != placedHint) {
        placedHint = shown->name();
        placedAt = now;
        settled = false;
    } else if (settled || now - placedAt < settleSeconds) {
        if (!moved)
            return;
    } else {
        settled = true;
    }
    placedTarget = targetArea;
    place(*shown);
}

void TutorialHintLayout::place(SceneObject& hint) {
    const Rect screen = HitTest::screenAreaOf(sceneObject());
    const float panelHeight = rectTransform().rect().height;
    if (screen.isEmpty() || panelHeight <= 0)
        return;
    const float scale = screen.height / panelHeight;  // screen pixels to the overlay's units

    const Pointer pointer{arrowSize * scale, arrowDistance * scale, ringWidth * scale, clearance * scale};
    Transform* target = hint.transform().find("target");
    Transform* arrow = target ? target->find("arrow") : nullptr;
    const Rect targetArea = target ? HitTest::screenAreaOf(target->sceneObject()) : Rect{};
    const bool pointing = arrow && targetArea.overlaps(screen) && area(targetArea) < area(screen);

    View around = look(screen, pointing ? &targetArea : nullptr);
    if (pointing)
        // What the target holds or lies in is the target's own business.
        for (std::vector<Rect>* things : {&around.obstacles, &around.texts})
            std::erase_if(*things, [&](const Rect& obstacle) {
                return obstacle.contains(targetArea.center()) ||
                       area(obstacle.intersection(targetArea)) > 0.5f * area(obstacle);
            });
    if (const Transform* picture = hint.transform().find("target/shown"))
        if (const Rect seen = HitTest::screenAreaOf(picture->sceneObject()).intersection(screen); !seen.isEmpty())
            around.pictures.push_back(seen);

    Transform* speeches = descendant(sceneObject(), "speeches");
    Transform* speech = speeches ? speeches->find("speech") : nullptr;
    Transform* guide = speech ? speech->find("guide") : nullptr;
    Transform* box = speech ? speech->find("dialogBox/box") : nullptr;
    if (!guide || !box)
        return;
    // Measured at its full height, whatever the last step left it at.
    auto& rect = speech->sceneObject().rectTransform();
    if (speechUnits <= 0)
        speechUnits = rect.sizeDelta().y;
    rect.setSizeDelta({rect.sizeDelta().x, speechUnits});
    guide->setLocalScale(Vector3(1));
    const Rect band = HitTest::screenAreaOf(speech->sceneObject());
    const float top = std::min(screen.max().y - topBar * scale, ceiling(screen));
    Speech talk{.lowest = screen.y + lowestSpeech * scale, .highest = top - band.height};
    for (const Transform* piece : {guide, box}) {
        Rect relative = HitTest::screenAreaOf(piece->sceneObject());
        relative.y -= band.y;
        talk.parts.push_back(relative);
    }
    if (const Transform* words = box->find("label"))
        if (const auto* text = words->sceneObject().getComponent<CanvasText>()) {
            const Rect lines = HitTest::screenAreaOf(words->sceneObject());
            if (const float units = words->sceneObject().rectTransform().rect().height; units > 0)
                talk.bubbleLeast = talk.parts[1].height - lines.height + text->preferredHeight() * lines.height / units;
        }
    const bool targetLow = pointing && targetArea.center().y < screen.center().y;
    talk.preferred = targetLow ? talk.highest : screen.y + usualSpeech * scale;

    // The pointer keeps off the bars across the top of the screen and what they show, as the speech does, but for the
    // bar that holds its target.
    const Rect pointerRoom =
        pointing ? Rect::fromCorners(screen.min(), {screen.max().x, ceiling(screen, targetArea.max().y)}) : screen;
    const Placement placed = fit(pointing ? &targetArea : nullptr, pointer, pointerRoom, talk, around);
    if (pointing)
        turnPointer(arrow->sceneObject(), placed.side);
    rect.setSizeDelta({rect.sizeDelta().x, speechUnits - placed.lost / scale});
    guide->setLocalScale(Vector3(placed.scale, placed.scale, 1));
    rect.setAnchoredPosition({rect.anchoredPosition().x, (placed.height - screen.y) / scale});
}

float TutorialHintLayout::ceiling(const Rect& screen, float above) const {
    // The bars that span the top of the screen, one beneath the other, as the tower's strip of buttons hangs from the
    // top bar: the speech stands beneath the lowest, as beneath a screen's header.
    std::vector<Rect> bars;
    for (const SceneObject* root : SceneObject::roots()) {
        if (!root->activeSelf())
            continue;
        for (const SceneObject* object : root->subtree(false)) {
            const auto* graphic = object->getComponent<Graphic>();
            if (!graphic || !graphic->isActiveAndEnabled() || graphic->color().a < 0.99f ||
                object->transform().isChildOf(transform()))
                continue;
            const Canvas* layer = layerOf(*object);
            if (!layer || !layer->isOverlay() || CanvasGroup::effectOn(object).alpha < 0.99f)
                continue;
            const Rect area = HitTest::screenAreaOf(*object);
            if (area.width >= 0.95f * screen.width && area.height <= 0.25f * screen.height)
                bars.push_back(area);
        }
    }
    float lowest = screen.max().y;
    for (bool lower = true; lower;) {
        lower = false;
        for (const Rect& bar : bars)
            if (bar.max().y >= lowest - 1 && bar.y < lowest - 1 && bar.y >= above - 1) {
                lowest = bar.y;
                lower = true;
            }
    }
    return lowest;
}

TutorialHintLayout::View TutorialHintLayout::look(const Rect& screen, const Rect* target) const {
    // The hint's own dimming takes every tap, so it must let the looks go through while they are taken.
    auto* group = getComponent<CanvasGroup>();
    const bool blocks = group && group->blocksRaycasts();
    if (group)
        group->setBlocksRaycasts(false);

    View found{.cutWhole = 0.02f * area(screen)};  // a button or a line of text, with the room around it
    const float largest = 0.4f * area(screen);
    const auto keep = [&](std::vector<Rect>& into, const SceneObject& object, const Rect& where) {
        if (object.transform().isChildOf(transform()))
            return;
        const Rect seen = where.intersection(screen);
        if (!seen.isEmpty() && area(seen) <= largest)
            into.push_back(seen);
    };
    for (const HitTest::Tappable& tappable : HitTest::tappables())
        keep(found.obstacles, *tappable.object, HitTest::screenAreaOf(*tappable.object));
    for (const SceneObject* root : SceneObject::roots()) {
        if (!root->activeSelf())
            continue;
        for (const SceneObject* object : root->subtree(false)) {
            const auto* text = object->getComponent<CanvasText>();
            if (!text || !text->isActiveAndEnabled() || trimmed(text->text()).empty())
                continue;
            const Rect letters = inkOnScreen(*object, *text);
            switch (shownAt(*object, letters.center(), screen)) {
            case Shown::InFront: keep(found.texts, *object, letters); break;
            case Shown::Dimmed: keep(found.dimmed, *object, letters); break;
            case Shown::Hidden: break;
            }
        }
    }

    if (target)
        if (const std::optional<Rect> window = windowAround(target->center(), screen))
            found.windows.push_back(*window);

    if (group)
        group->setBlocksRaycasts(blocks);
    return found;
}

std::optional<Rect> TutorialHintLayout::windowAround(Vector2 point, const Rect& screen) const {
    // A popup is a layer with a shade across the screen; its window is the largest solid thing in it around the point.
    const SceneObject* hit = HitTest::at(point).object;
    const Canvas* layer = hit ? layerOf(*hit) : nullptr;
    if (!layer || !layer->isOverlay())
        return std::nullopt;
    bool shaded = false;
    std::optional<Rect> window;
    for (const SceneObject* drawn : layer->sceneObject().subtree(false)) {
        const auto* graphic = drawn->getComponent<Graphic>();
        if (!graphic || !graphic->isActiveAndEnabled() || drawn->transform().isChildOf(transform()))
            continue;
        const Rect where = HitTest::screenAreaOf(*drawn);
        if (area(where) >= 0.9f * area(screen)) {
            shaded |= graphic->color().a < 1;
            continue;
        }
        if (graphic->color().a >= 0.99f && where.contains(point) && (!window || area(where) > area(*window)))
            window = where;
    }
    return shaded ? window : std::nullopt;
}

TutorialHintLayout::Shown TutorialHintLayout::shownAt(const SceneObject& object, Vector2 point,
                                                      const Rect& screen) const {
    // A screen or popup in front of the one that the object is on hides it, as the menu bars hide the tower; but
    // through a popup's shade, which spans the screen, the window beneath still shows.
    const SceneObject* hit = HitTest::at(point).object;
    const Canvas* front = hit ? layerOf(*hit) : nullptr;
    if (!front || !front->isOverlay() || front == layerOf(object))
        return Shown::InFront;
    const auto* shade = hit->getComponent<Graphic>();
    if (!shade || shade->color().a >= 1 || area(HitTest::screenAreaOf(*hit)) < 0.9f * area(screen))
        return Shown::Hidden;
    // The popup's window need not take taps to stand in front.
    for (const SceneObject* drawn : front->sceneObject().subtree(false)) {
        const auto* graphic = drawn->getComponent<Graphic>();
        if (graphic && graphic != shade && graphic->isActiveAndEnabled() && graphic->color().a >= 0.99f &&
            HitTest::screenAreaOf(*drawn).contains(point))
            return Shown::Hidden;
    }
    return Shown::Dimmed;
}

void TutorialHintLayout::turnPointer(SceneObject& arrow, Side side) const {
    // The arrow is drawn pointing down; it turns to point at the target from where it stands.
    struct Stand {
        Vector2 anchor, offset;
        float degrees;
    };
    const auto stand = [side]() -> Stand {
        switch (side) {
        case Side::Above: return {{0.5f, 1}, {0, arrowDistance}, 0};
        case Side::Below: return {{0.5f, 0}, {0, -arrowDistance}, 180};
        case Side::Left: return {{0, 0.5f}, {-arrowDistance, 0}, 90};
        case Side::Right: return {{1, 0.5f}, {arrowDistance, 0}, -90};
        }
        return {};
    }();
    RectTransform& rect = arrow.rectTransform();
    rect.setAnchors(stand.anchor, stand.anchor);
    rect.setPivot({0.5f, 0.5f});
    rect.setAnchoredPosition(stand.offset);
    rect.setLocalEulerAngles({0, 0, stand.degrees});
}

}  // namespace Kestin::Orvale
