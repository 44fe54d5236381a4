/*
 * Holds the single background element of the bounty fight and swaps its picture once the sprite
 * has loaded.
 */
#include "game/modes/bounty/screens/BountyMapUIPanel.h"

#include "game/config/art/RuntimeArtResolver.h"
#include "platform/render/Sprite.h"
#include "zustage/services/assets/AssetManager.h"

namespace Kestin::Orvale {

BountyMapUIPanel& BountyMapUIPanel::instance() {
    static auto& panel = *new BountyMapUIPanel;
    return panel;
}

Future<bool> BountyMapUIPanel::SetBackground(const std::string& spriteName, const std::string& /*rockColor*/) {
    return AssetManager::instance()
        .loadAssetAsync<Sprite>(RuntimeArtResolver::getBountyMissionArt(spriteName))
        .map([](const std::shared_ptr<Sprite>& sprite) {
            // Runs only after a successful load, so a failed one leaves the earlier picture in
            // place and reaches the caller through the future.
            BountyMapUIPanel::instance().mapBg.setSprite(sprite);
            return true;
        });
}

}  // namespace Kestin::Orvale
