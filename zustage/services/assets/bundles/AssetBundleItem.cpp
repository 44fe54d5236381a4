/*
 * Builds a bundle's version text: size 120 and version 3 without a hash give "120.3", version -1
 * gives "120".
 */
#include "zustage/services/assets/bundles/AssetBundleItem.h"

namespace ZuStage {

std::string AssetBundleItem::getBundleVersion() const {
    std::string text = hash.isValid() ? hash.toString() + '.' : "";
    text += std::to_string(size);
    if (version >= 0)
        text += '.' + std::to_string(version);
    return text;
}

}  // namespace ZuStage
