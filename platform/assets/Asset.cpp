#include "platform/assets/Asset.h"

#include <map>

namespace Platform {
namespace {

auto& loaders() {
    static auto& all = *new std::map<std::string, AssetLoader, std::less<>>;
    return all;
}

const AssetKind textKind("text",
                         [](const AssetData& data) { return std::make_shared<TextAsset>(std::string(data.bytes)); });

}  // namespace

AssetKind::AssetKind(std::string name, AssetLoader loader) {
    loaders().insert_or_assign(std::move(name), std::move(loader));
}

const AssetLoader* AssetKind::loaderOf(std::string_view name) {
    const auto found = loaders().find(name);
    return found == loaders().end() ? nullptr : &found->second;
}

}  // namespace Platform
