/*
 * Draws a label among the world's objects: bounds and drawing go through one matrix, which shrinks
 * canvas units to world units before the object's own transform applies.
 */
#include "platform/text/WorldText.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>

namespace Platform {

REGISTER_COMPONENT(WorldText);

WorldText::WorldText() : Label(true) {
    setFormat({.alignment = TextAlignment::Center, .wrap = false});
}

// Follows the ink, since textBox is a mere point until a size is set.
std::optional<Rect> WorldText::worldBounds() const {
    return inkBounds().transformed(unitsToWorld());
}

void WorldText::draw(DrawList& list) {
    drawText(list, unitsToWorld(), {});
}

Matrix WorldText::unitsToWorld() const {
    return glm::scale(transform().localToWorld(), Vector3(1 / canvasUnitsPerWorldUnit));
}

}  // namespace Platform
