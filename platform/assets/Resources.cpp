/*
 * Offers the assets of one archive, and none before use() has mounted it. The path is checked
 * against that archive, but the asset itself comes from Assets.
 */
#include "platform/assets/Resources.h"

#include "platform/assets/AssetArchive.h"

namespace Platform::Resources {
namespace {

const AssetArchive* builtIn = nullptr;  // Assets owns it while it is mounted

}  // namespace

bool exists(std::string_view path) {
    return builtIn && builtIn->find(path);
}

std::shared_ptr<Asset> load(std::string_view path) {
    return exists(path) ? Assets::find(path) : nullptr;
}

std::shared_ptr<AssetRequest> loadAsync(std::string path) {
    return std::make_shared<AssetRequest>([path = std::move(path)] { return load(path); });
}

void use(std::shared_ptr<const AssetArchive> archive) {
    if (builtIn)
        Assets::unmount(*builtIn);
    // Must come before the move below, which empties `archive`.
    builtIn = archive.get();
    Assets::mount(std::move(archive));
}

}  // namespace Platform::Resources
