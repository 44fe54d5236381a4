#pragma once

#include <string>

/// The paths of the pictures that screens load while the game runs.
namespace Kestin::Orvale::RuntimeArtResolver {

inline std::string getShopArt(const std::string& spriteName) {
    return "Atlas/iap/" + spriteName;
}

inline std::string getBountyMissionArt(const std::string& spriteName) {
    return "UIArt/bounty/" + spriteName;
}

inline std::string getGachaArt(const std::string& spriteName) {
    return "UIArt/gacha/" + spriteName;
}

}  // namespace Kestin::Orvale::RuntimeArtResolver
