#pragma once

#include "platform/assets/Assets.h"

#include <memory>
#include <string>
#include <string_view>

/// The assets that are built into the game, and so can be loaded before any bundle.
namespace Platform::Resources {

bool exists(std::string_view path);

/// Null if there is no such resource. Throws ContentException if it is broken.
std::shared_ptr<Asset> load(std::string_view path);

/// Also null if it is of another type.
template <class T>
std::shared_ptr<T> load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(load(path));
}

std::shared_ptr<AssetRequest> loadAsync(std::string path);

/// Replaces the resources; ShippedContent::open does this.
void use(std::shared_ptr<const AssetArchive> archive);

}  // namespace Platform::Resources
