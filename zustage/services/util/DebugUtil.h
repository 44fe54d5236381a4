#pragma once

#include "platform/scene/Geometry.h"

/// Marks places in the world with spheres. There is one for each colour, so showing a colour again moves its sphere.
namespace ZuStage::DebugUtil {

/// The scale of the spheres that are shown without one; 0.5 at first.
void setGlobalScale(Platform::Vector3 scale);

void showSphereAt(Platform::Vector3 position, Platform::Color color);
void showSphereAt(Platform::Vector3 position, Platform::Color color, Platform::Vector3 scale,
                  Platform::Quaternion rotation);

}  // namespace ZuStage::DebugUtil
