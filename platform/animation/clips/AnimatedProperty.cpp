/*
 * Lists what clips can animate as a table of plain functions that read keys, find the owning
 * component, get, set and blend. Each value is packed into a Vector4, so one kind of curve and one
 * kind of track serve switches, numbers, pairs and colors alike. Getters and setters trust that
 * the component they receive came from the same entry's owner function, and cast accordingly.
 */
#include "platform/animation/clips/AnimatedProperty.h"

#include "platform/animation/skeleton/Skeleton.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Label.h"

#include <cmath>

namespace Platform {
namespace {

// A single number travels in x, and the setters for single numbers read only x.
Vector4 packed(float value) {
    return {value, 0, 0, 0};
}

Vector4 packed(Vector2 value) {
    return {value, 0, 0};
}

Vector4 packed(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Reads the keys in their own type, so that the text is parsed as a number, pair or color, and
// packs them afterwards.
template <class T>
Curve<Vector4> keysOf(const Field& field, Easing easing) {
    return readCurve<T>(field, easing).mapped([](T value) { return packed(value); });
}

/// No easing can bend a switch.
Curve<Vector4> switchKeys(const Field& field, Easing) {
    // The easing that the clip asks for is ignored: each key becomes 1 or 0 with Step, so no value
    // in between appears.
    const auto written = readCurve<bool>(field);
    std::vector<Curve<Vector4>::Key> keys;
    for (const auto& key : written.keys())
        keys.push_back({key.time, packed(key.value ? 1.f : 0.f), Easing::Step});
    return Curve<Vector4>(std::move(keys));
}

template <class... Owners>
Component* firstOf(const SceneObject& node) {
    // The fold tries the types from left to right and keeps the first that the node has, so their
    // order in the table decides when a node has several. Null remains if it has none.
    Component* found = nullptr;
    ((found = found ? found : dynamic_cast<Component*>(node.getComponent<Owners>())), ...);
    return found;
}

Vector4 straight(Vector4 from, Vector4 to, float share) {
    return glm::mix(from, to, share);
}

Vector4 shortWayRound(Vector4 from, Vector4 to, float share) {
    // The remainder brings the difference into -180 to 180. From 350 to 10 it is 20 rather than
    // -340, so halfway gives 360, which is the same as 0, and not 180.
    return packed(from.x + std::remainder(to.x - from.x, 360.f) * share);
}

// The share is ignored, so a switch takes its new value at once, however small the weight of the
// fade.
Vector4 atOnce(Vector4, Vector4 to, float) {
    return to;
}

/// On a canvas it counts from the anchors.
struct Position {
    using Owner = Transform;
    static Vector2 get(Component& node) {
        const RectTransform* rect = node.transform().asRect();
        return rect ? rect->anchoredPosition() : Vector2(node.transform().localPosition());
    }
    static void set(Component& node, Vector2 position) {
        // Keys are in two dimensions, so the depth of a node outside a canvas is kept.
        if (RectTransform* rect = node.transform().asRect())
            rect->setAnchoredPosition(position);
        else
            node.transform().setLocalPosition({position, node.transform().localPosition().z});
    }
};

struct Scale {
    using Owner = Transform;
    static Vector2 get(Component& node) { return node.transform().localScale(); }
    static void set(Component& node, Vector2 scale) {
        node.transform().setLocalScale({scale, node.transform().localScale().z});
    }
};

struct Size {
    using Owner = RectTransform;
    // The owner is a RectTransform, so a node that is not on a canvas never gets here.
    static Vector2 get(Component& node) { return node.rectTransform().sizeDelta(); }
    static void set(Component& node, Vector2 size) { node.rectTransform().setSizeDelta(size); }
};

// Builds the entry for a pair such as Position, whose get and set handle both axes. The lambdas
// capture nothing, which lets them become the plain function pointers of the table.
template <class Pair>
constexpr AnimatedProperty bothAxes(std::string_view name) {
    return {name,
            keysOf<Vector2>,
            firstOf<typename Pair::Owner>,
            [](Component& node) { return packed(Pair::get(node)); },
            [](Component& node, Vector4 value) { Pair::set(node, Vector2(value)); },
            straight};
}

template <class Pair, Axis axis>
constexpr AnimatedProperty oneAxis(std::string_view name) {
    return {name,
            keysOf<float>,
            firstOf<typename Pair::Owner>,
            [](Component& node) { return packed(Pair::get(node)[axis]); },
            [](Component& node, Vector4 value) {
                // Reads the pair again on each call and replaces one number, so that the other
                // axis can have its own track. At (3, 7), an x of 5 gives (5, 7).
                Vector2 both = Pair::get(node);
                both[axis] = value.x;
                Pair::set(node, both);
            },
            straight};
}

// Calls `use` with the owner's actual type, since these four have color() and setColor() but are
// reached here through no common base. The last cast is to a reference and throws for any other
// component, so a CanvasGroup must be handled before coming here.
template <class Use>
auto withColored(Component& owner, Use use) {
    if (auto* graphic = dynamic_cast<Graphic*>(&owner))
        return use(*graphic);
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&owner))
        return use(*sprite);
    if (auto* label = dynamic_cast<Label*>(&owner))
        return use(*label);
    return use(dynamic_cast<Skeleton&>(owner));
}

Vector4 colorOf(Component& owner) {
    return packed(withColored(owner, [](auto& colored) { return colored.color(); }));
}

void setColor(Component& owner, Vector4 color) {
    withColored(owner, [&](auto& colored) { colored.setColor({color.r, color.g, color.b, color.a}); });
}

Vector4 alphaOf(Component& owner) {
    // A group has an alpha but no color, so it is tried first; for the others alpha is the fourth
    // part of their color.
    const auto* group = dynamic_cast<CanvasGroup*>(&owner);
    return packed(group ? group->alpha() : colorOf(owner).a);
}

void setAlpha(Component& owner, Vector4 alpha) {
    // For a colored component the red, green and blue it has now are written back with the new
    // alpha, so a color track and an alpha track on one node can work together.
    if (auto* group = dynamic_cast<CanvasGroup*>(&owner))
        group->setAlpha(alpha.x);
    else
        setColor(owner, {Vector3(colorOf(owner)), alpha.x});
}

// The order matters: a clip makes the tracks of an element in this order and applies them in it.
// If an element has both "at" and "x", the x is set last and wins; likewise "alpha" replaces the
// alpha that "color" has just set.
constexpr AnimatedProperty properties[] = {
    {"active", switchKeys, firstOf<Transform>,
     [](Component& node) { return packed(node.sceneObject().activeSelf() ? 1.f : 0.f); },
     [](Component& node, Vector4 active) { node.sceneObject().setActive(active.x > 0); }, atOnce},
    bothAxes<Position>("at"),
    oneAxis<Position, Horizontal>("x"),
    oneAxis<Position, Vertical>("y"),
    bothAxes<Scale>("scale"),
    oneAxis<Scale, Horizontal>("scaleX"),
    oneAxis<Scale, Vertical>("scaleY"),
    bothAxes<Size>("size"),
    oneAxis<Size, Horizontal>("width"),
    oneAxis<Size, Vertical>("height"),
    {"rotation", keysOf<float>, firstOf<Transform>,
     [](Component& node) { return packed(node.transform().localEulerAngles().z); },
     [](Component& node, Vector4 degrees) {
         // Only the turn in the plane is animated; any tilt about x or y is reset to 0.
         node.transform().setLocalEulerAngles({0, 0, degrees.x});
     },
     shortWayRound},
    {"color", keysOf<Color>, firstOf<Graphic, SpriteRenderer, Label, Skeleton>, colorOf, setColor, straight},
    {"alpha", keysOf<float>, firstOf<CanvasGroup, Graphic, SpriteRenderer, Label, Skeleton>, alphaOf, setAlpha,
     straight},
    {"blocksRaycasts", switchKeys, firstOf<CanvasGroup>,
     [](Component& group) { return packed(static_cast<CanvasGroup&>(group).blocksRaycasts() ? 1.f : 0.f); },
     [](Component& group, Vector4 blocks) { static_cast<CanvasGroup&>(group).setBlocksRaycasts(blocks.x > 0); },
     atOnce},
    {"fill", keysOf<float>, firstOf<Image>,
     [](Component& image) { return packed(static_cast<Image&>(image).fillAmount()); },
     [](Component& image, Vector4 amount) { static_cast<Image&>(image).setFillAmount(amount.x); }, straight},
};

}  // namespace

// The table is constant and lives as long as the program, so pointers to its entries can be kept,
// as the tracks of a clip do.
std::span<const AnimatedProperty> AnimatedProperty::all() {
    return properties;
}

}  // namespace Platform
