#include "platform/animation/skeleton/WorldSkeleton.h"

#include "platform/animation/ArtSpace.h"
#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(WorldSkeleton);

std::optional<Rect> WorldSkeleton::worldBounds() const {
    return reach().transformed(artToWorld(transform()));
}

void WorldSkeleton::draw(DrawList& list) {
    drawFigure(list, artToWorld(transform()), color_, material.get());
}

}  // namespace Platform
