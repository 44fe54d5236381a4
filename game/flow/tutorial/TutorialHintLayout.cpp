#include "game/flow/tutorial/TutorialHintLayout.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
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

namespace Kestin::Orvale {

REGISTER_COMPONENT(TutorialHintLayout);

namespace {

// In the overlay's own units, as the template draws them.
constexpr float arrowSize = 56;
constexpr float arrowDistance = 34;  // from the target's edge to the arrow's middle
constexpr float ringWidth = 10;
constexpr float clearance = 8;     // kept free around the ring and the arrow as it bobs
constexpr float topBar = 66;       // the speech stays beneath the top bar's figures
constexpr float lowestSpeech = 8;  // and clear of the screen's foot
constexpr float usualSpeech = 96;  // just above the bottom bar, where nothing is in the way
constexpr float stepPixels = 4;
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
                                                         std::span<const Rect> obstacles) {
    std::pair best{speech.lowest, std::numeric_limits<float>::infinity()};
    const auto consider = [&](float height) {
        float score = 0;
        for (Rect part : speech.parts) {
            part.y += height;
            // Anything over the thing to tap outweighs whatever else it might hide.
            score += 1e6f * covered(part, keepClear) + covered(part, obstacles);
        }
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
                                                                             std::span<const Rect> obstacles) {
    std::pair best{Side::Above, speech.lowest};
    float least = std::numeric_limits<float>::infinity();
    const Rect ring = grown(target, pointer.ring + pointer.clearance);
    for (const Side side : sides) {
        const Rect arrow = pointerArea(target, pointer, side);
        if (!inside(arrow, screen))
            continue;
        const Rect keepClear[] = {ring, grown(arrow, pointer.clearance)};
        const auto [height, hidden] = speechHeight(speech, keepClear, obstacles);
        if (const float score = covered(arrow, obstacles) + hidden; score < least) {
            least = score;
            best = {side, height};
        }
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

    std::vector<Rect> around = obstacles(screen);
    if (pointing)
        // What the target holds or lies in is the target's own business.
        std::erase_if(around, [&](const Rect& obstacle) {
            return obstacle.contains(targetArea.center()) ||
                   area(obstacle.intersection(targetArea)) > 0.5f * area(obstacle);
        });

    Transform* speeches = descendant(sceneObject(), "speeches");
    Transform* speech = speeches ? speeches->find("speech") : nullptr;
    if (!speech)
        return;
    const Rect band = HitTest::screenAreaOf(speech->sceneObject());
    Speech talk{.lowest = screen.y + lowestSpeech * scale, .highest = screen.max().y - topBar * scale - band.height};
    for (const char* part : {"guide", "dialogBox/box"})
        if (const Transform* piece = speech->find(part)) {
            Rect relative = HitTest::screenAreaOf(piece->sceneObject());
            relative.y -= band.y;
            talk.parts.push_back(relative);
        }
    const bool targetLow = pointing && targetArea.center().y < screen.center().y;
    talk.preferred = targetLow ? talk.highest : screen.y + usualSpeech * scale;

    float height = 0;
    if (pointing) {
        const auto [side, at] = pointAndSpeak(targetArea, pointer, screen, talk, around);
        turnPointer(arrow->sceneObject(), side);
        height = at;
    } else {
        height = speechHeight(talk, {}, around).first;
    }
    auto& rect = speech->sceneObject().rectTransform();
    rect.setAnchoredPosition({rect.anchoredPosition().x, (height - screen.y) / scale});
}

std::vector<Rect> TutorialHintLayout::obstacles(const Rect& screen) const {
    // The hint's own dimming takes every tap, so it must let the looks go through while they are taken.
    auto* group = getComponent<CanvasGroup>();
    const bool blocks = group && group->blocksRaycasts();
    if (group)
        group->setBlocksRaycasts(false);

    std::vector<Rect> found;
    const float largest = 0.4f * area(screen);
    const auto keep = [&](const SceneObject& object) {
        if (object.transform().isChildOf(transform()))
            return;
        const Rect seen = HitTest::screenAreaOf(object).intersection(screen);
        if (!seen.isEmpty() && area(seen) <= largest)
            found.push_back(seen);
    };
    for (const HitTest::Tappable& tappable : HitTest::tappables())
        keep(*tappable.object);
    for (const SceneObject* root : SceneObject::roots()) {
        if (!root->activeSelf())
            continue;
        for (const SceneObject* object : root->subtree(false)) {
            const auto* text = object->getComponent<CanvasText>();
            if (text && text->isActiveAndEnabled() && !trimmed(text->text()).empty() &&
                shownAt(*object, HitTest::screenAreaOf(*object).center()))
                keep(*object);
        }
    }

    if (group)
        group->setBlocksRaycasts(blocks);
    return found;
}

bool TutorialHintLayout::shownAt(const SceneObject& object, Vector2 point) const {
    // A screen or popup in front of the one that the object is on hides it, as the menu bars hide the tower.
    const SceneObject* hit = HitTest::at(point).object;
    const Canvas* front = hit ? layerOf(*hit) : nullptr;
    return !front || !front->isOverlay() || front == layerOf(object);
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
