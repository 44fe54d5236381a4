/*
 * Flattens the subtree of a canvas into a list and walks it to draw or to find the graphic at a
 * point. The list is in drawing order, and an item with an effect is followed directly by the
 * items it governs, whose count it holds. Skipping that many items leaves out a whole branch, and
 * taking them as a span lets drawing recurse with a changed alpha, scaling or clip. Whether a
 * component is enabled is asked during the walk, not while gathering.
 */
#include "platform/canvas/CanvasContents.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/graphics/RectMask.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"

namespace Platform {
namespace {

Matrix scalingAbout(Vector3 centre, float scale) {
    Matrix scaling(1);
    scaling[0][0] = scaling[1][1] = scale;
    // The shift keeps the centre in place: for a centre at 100 and a scale of 1.5 it is -50, so
    // 100 stays at 100 and 110 moves to 115.
    scaling[3] = Vector4(Vector2(centre) * (1 - scale), 0, 1);
    return scaling;
}

/// Nothing if the object is scaled flat, and so cannot be hit.
std::optional<Vector2> toLocal(const Transform& space, Vector2 worldPoint) {
    const Matrix& world = space.localToWorld();
    // Only the x and y axes count, which leaves a 2 x 2 matrix to invert. A determinant of 0 means
    // that it has no inverse.
    const glm::mat2 axes(Vector2{world[0]}, Vector2{world[1]});
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    return glm::inverse(axes) * (worldPoint - Vector2(world[3]));
}

}  // namespace

void CanvasContents::draw(DrawList& list, float alpha) {
    draw(current(), list, alpha, nullptr);
}

Graphic* CanvasContents::graphicAt(Vector2 worldPoint) {
    return graphicAt(current(), worldPoint);
}

std::span<const CanvasContents::Item> CanvasContents::current() {
    const SceneObject& root = canvas.sceneObject();
    // The version is empty at first and so differs from any number, which makes the first call
    // gather.
    if (gatheredVersion != root.subtreeVersion()) {
        gatheredVersion = root.subtreeVersion();
        items.clear();
        gather(root);
    }
    return items;
}

void CanvasContents::gather(const SceneObject& object) {
    const std::size_t first = items.size();
    // The order of these calls decides what governs what on one object: a nested canvas comes
    // before its groups, then scales, then masks. The object's own graphics come last and so are
    // faded, scaled and clipped with its children.
    gatherAll<Canvas>(object, Kind::NestedCanvas);
    gatherAll<CanvasGroup>(object, Kind::Group);
    const bool hasRect = object.transform().asRect() != nullptr;
    if (hasRect) {
        gatherAll<IDrawScale>(object, Kind::Scale);
        gatherAll<RectMask>(object, Kind::Mask);
    }
    const std::size_t firstGoverned = items.size();
    if (hasRect)
        gatherAll<Graphic>(object, Kind::Graphic);

    for (const Transform* child : object.transform().children())
        if (child->sceneObject().activeSelf())
            gather(child->sceneObject());
    // The counts are known only now that the children are in. A group, a mask, a graphic and a
    // child's graphic make four items, so the group gets 3 and the mask 2.
    for (std::size_t index = first; index < firstGoverned; ++index)
        items[index].inside = items.size() - index - 1;
}

template <class T>
void CanvasContents::gatherAll(const SceneObject& object, Kind kind) {
    for (Component* component : object.components() | std::views::drop(1))
        if (component != &canvas && dynamic_cast<T*>(component))
            items.push_back({component, kind});
}

bool CanvasContents::leavesParent(const Item& nestedCanvas) {
    const auto& nested = static_cast<const Canvas&>(*nestedCanvas.component);
    // A canvas that overrides the sorting draws its own contents, and a disabled one hides them,
    // so in both cases the parent passes over them.
    return !nested.enabled() || nested.overrideSorting();
}

void CanvasContents::draw(std::span<const Item> items, DrawList& list, float alpha, const Matrix* scaling) {
    const auto placeOf = [scaling](const Component& component) {
        const Matrix& world = component.transform().localToWorld();
        return scaling ? *scaling * world : world;
    };

    // There are two ways onward. With "continue" the item has no effect and the loop goes on to
    // the items inside it; otherwise they have been drawn by recursion or are to be left out, and
    // the end of the loop jumps past them.
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        Component& component = *item.component;
        const auto inside = items.subspan(index + 1, item.inside);
        // A disabled group, scale or mask merely loses its effect. A disabled nested canvas hides
        // what is inside, so it is left to its own case.
        if (item.kind != Kind::NestedCanvas && !component.enabled())
            continue;

        switch (item.kind) {
        case Kind::NestedCanvas:
            if (!leavesParent(item))
                continue;
            break;
        case Kind::Group:
            if (const float faded = alpha * static_cast<CanvasGroup&>(component).alpha(); faded > 0)
                draw(inside, list, faded, scaling);
            break;
        case Kind::Scale: {
            const float scale = dynamic_cast<IDrawScale&>(component).drawScale();
            if (scale == 1)
                continue;
            const RectTransform& rect = component.rectTransform();
            const Matrix own = scalingAbout(rect.transformPoint(Vector3(rect.rect().center(), 0)), scale);
            // The object's own scaling applies first, about its unscaled centre in the world, and
            // the outer one after it.
            const Matrix combined = scaling ? *scaling * own : own;
            draw(inside, list, alpha, &combined);
            break;
        }
        case Kind::Mask:
            // An area out of sight skips its whole branch. Otherwise the clip must be taken off
            // again before the items that follow the branch.
            if (const Rect& area = component.rectTransform().rect(); list.isVisible(area, placeOf(component))) {
                list.pushClip(area, placeOf(component));
                draw(inside, list, alpha, scaling);
                list.popClip();
            }
            break;
        case Kind::Graphic: {
            auto& graphic = static_cast<Graphic&>(component);
            guarded([&] { graphic.draw(list, placeOf(graphic), graphic.tint() * Color{1, 1, 1, alpha}); });
            break;
        }
        }
        index += item.inside;
    }
}

// Needs no recursion, since nothing is handed down to the items inside: they are either tested or
// skipped. Later items are drawn on top, so the last hit wins. Scale items play no part, and
// points are tested against the unscaled transforms.
Graphic* CanvasContents::graphicAt(std::span<const Item> items, Vector2 worldPoint) {
    Graphic* topmost = nullptr;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        Component& component = *item.component;
        bool shieldsInside = false;
        if (item.kind == Kind::NestedCanvas) {
            shieldsInside = leavesParent(item);
        } else if (!component.isActiveAndEnabled()) {
            continue;
        } else if (item.kind == Kind::Group) {
            shieldsInside = !static_cast<CanvasGroup&>(component).blocksRaycasts();
        } else if (item.kind == Kind::Mask) {
            const auto point = toLocal(component.transform(), worldPoint);
            // A mask that is scaled flat has no inside, so nothing beneath it can be hit.
            shieldsInside = !point || !component.rectTransform().rect().contains(*point);
        } else if (item.kind == Kind::Graphic) {
            if (auto& graphic = static_cast<Graphic&>(component); graphic.raycastTarget())
                if (const auto point = toLocal(graphic.transform(), worldPoint); point && graphic.isHit(*point))
                    topmost = &graphic;
        }
        if (shieldsInside)
            index += item.inside;
    }
    return topmost;
}

}  // namespace Platform
