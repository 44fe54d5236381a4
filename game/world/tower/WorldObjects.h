#pragma once

#include "game/Prelude.h"
#include "platform/scene/Transform.h"

#include <span>
#include <string_view>
#include <vector>

namespace Platform {
class Renderer;
}
namespace ZuStage {
class UIElement;
}

/// What the tower's controllers do with their scene objects.
namespace Kestin::Orvale::WorldObjects {

/// Shows the overlay through the ZuScope on the component's object.
void bindOverlay(const Component& owner, const UIElement& overlay);

/// Fills a point that the template left unset with the descendant of that name. Logs an error if there is none.
void findPoint(const Component& owner, Handle<Transform>& point, std::string_view name);

/// Puts the object at the point, and beneath it.
void placeUnder(const Component& object, Transform& point);

/// Moves by `step` world units, and never past the target.
void moveTowards(Transform& mover, Vector3 target, float step);

/// Those of inactive objects too.
std::vector<Handle<Renderer>> allRenderersOf(const Component& owner);
/// Gives the renderers the hundreds of their sorting order. What lies below a hundred orders them among themselves.
void setSortingOrder(std::span<const Handle<Renderer>> renderers, int order);

/// Sends the object back to its pool, if there is one, and forgets it.
template <class T>
void release(Handle<T>& object) {
    if (const Handle<T> released = std::exchange(object, nullptr))
        released->recycle();
}

}  // namespace Kestin::Orvale::WorldObjects
