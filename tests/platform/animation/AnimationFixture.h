#pragma once

#include "platform/assets/Assets.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/render/Sprite.h"

#include <gmock/gmock.h>

namespace Testing {

inline Platform::SceneObject& build(std::string_view xml) {
    return Platform::SceneTemplate::fromXml(xml)->instantiate();
}

/// Makes the data asset known under that path, as if it had been packed.
inline void provide(const std::string& path, std::string_view xml) {
    Platform::Assets::provide(path, Platform::ComponentRegistry::readDataAsset(Platform::Markup::parse(xml, path)));
}

/// A white square with its pivot in the middle.
inline std::shared_ptr<Platform::Sprite> provideSquare(const std::string& path, int side) {
    const std::vector pixels(static_cast<std::size_t>(side * side), Platform::Pixel{255, 255, 255, 255});
    auto sprite = std::make_shared<Platform::Sprite>(std::make_shared<Platform::Texture>(side, side, pixels));
    Platform::Assets::provide(path, sprite);
    return sprite;
}

inline auto isRefusedWith(const std::string& reason) {
    return testing::ThrowsMessage<Platform::ContentException>(testing::HasSubstr(reason));
}

}  // namespace Testing
