/*
 * Keeps the shared list of colliders that pointer tests walk: onEnable appends to it, and
 * onDisable and the destructor take the collider out.
 */
#include "platform/canvas/input/BoxCollider2D.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {
namespace {

std::vector<BoxCollider2D*>& enabledColliders() {
    // Allocated and not freed, so a collider destroyed during program exit can still erase itself.
    static auto& colliders = *new std::vector<BoxCollider2D*>;
    return colliders;
}

}  // namespace

REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(ColliderRaycaster);

BoxCollider2D::~BoxCollider2D() {
    std::erase(enabledColliders(), this);
}

std::span<BoxCollider2D* const> BoxCollider2D::all() {
    return enabledColliders();
}

// The second test, in local space, drops the corners that a turned box leaves empty in its upright
// bounds.
bool BoxCollider2D::contains(Vector2 worldPoint) const {
    return area().transformed(transform().localToWorld()).contains(worldPoint) &&
           area().contains(Vector2(transform().inverseTransformPoint(Vector3(worldPoint, transform().position().z))));
}

void BoxCollider2D::onEnable() {
    enabledColliders().push_back(this);
}

void BoxCollider2D::onDisable() {
    std::erase(enabledColliders(), this);
}

}  // namespace Platform
