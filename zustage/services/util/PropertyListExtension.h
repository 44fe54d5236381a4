#pragma once

#include "platform/scene/Geometry.h"
#include "zuengine/foundation/containers/PropertyList.h"

#include <string>

/// Vectors in property lists, written as "1.5;2". A missing key or a bad value gives the default.
namespace ZuStage::PropertyListExtension {

Platform::Vector2 getVector2(const ZuEngine::PropertyList& list, const std::string& key,
                             Platform::Vector2 defaultValue);
Platform::Vector3 getVector3(const ZuEngine::PropertyList& list, const std::string& key,
                             Platform::Vector3 defaultValue);

}  // namespace ZuStage::PropertyListExtension
