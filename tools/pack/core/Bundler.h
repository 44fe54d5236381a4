#pragma once

#include "platform/assets/AssetArchive.h"
#include "platform/assets/Markup.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Pack {

struct PackedAsset {
    Platform::AssetArchive::Entry entry;
    std::string_view group;            // the asset path of its source, which decides its bundle
    std::set<std::string> references;  // the assets that its loader asks for
};

using PackedAssets = std::map<std::string, PackedAsset, std::less<>>;
/// By their paths in the output folder.
using OutputFiles = std::map<std::string, std::string>;

/// Shares the assets out between the built-in resources and the bundles, and adds those and their manifests to the
/// files. `rules` is the <bundles> document; without one everything is built in. Throws ContentException.
void bundleAssets(const PackedAssets& assets, const std::optional<Platform::Markup>& rules, OutputFiles& files);

}  // namespace Pack
