#pragma once

#include "platform/assets/Resources.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/assets/ShippedContent.h"

#include <string_view>

namespace Testing {

/// Builds and activates the objects that the XML describes.
inline Platform::SceneObject& instantiateXml(std::string_view xml, Platform::Transform* parent = nullptr) {
    return Platform::SceneTemplate::fromXml(xml)->instantiate(parent);
}

#ifdef TEST_CONTENT_DIRECTORY
/// Opens what add_test_content has packed for this executable.
inline void openTestContent() {
    Platform::ShippedContent::open(TEST_CONTENT_DIRECTORY);
}
#endif

}  // namespace Testing
