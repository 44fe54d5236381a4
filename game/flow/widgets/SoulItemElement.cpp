/*
 * Shows a soul as a sprite inside a rarity frame. Each constructor makes the soul type the state
 * of the element itself; rewards, items, costs and specific souls then pass a sprite name and a
 * rarity through `show`.
 */
#include "game/flow/widgets/SoulItemElement.h"

#include "game/characters/items/StackableItem.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/AgentInfo.h"
#include "game/world/costs/Cost.h"
#include "game/world/rewards/Reward.h"

namespace Kestin::Orvale {

SoulItemElement::SoulItemElement(const AgentSoulReward& reward) : StateControl(reward.soulType) {
    show(SpriteResolver::getSpriteName(reward), reward.displayRarity());
}

SoulItemElement::SoulItemElement(const AgentSoulItem& item) : StateControl(item.soulType()) {
    show(SpriteResolver::getSpriteName(item), item.displayRarity());
}

SoulItemElement::SoulItemElement(const AgentSoulCost& cost) : StateControl(SoulType::Specific) {
    show(cost.spriteName(), cost.rarity());
}

SoulItemElement::SoulItemElement(SoulType type, int index) : StateControl(type) {
    // A general soul sets only the frame and leaves the icon untouched: index 3 is rarity state 3.
    // For a specific soul, index 3 is an agent whose own rarity picks the frame.
    if (type == SoulType::General) {
        rarity.setCurrentState(index);
    } else {
        const AgentInfo& agent = AgentInfoManager::instance().get(index, 0);
        show(agent.iconName, agent.rarity);
    }
}

void SoulItemElement::show(std::string spriteName, int displayRarity) {
    icon.setSpriteName(std::move(spriteName));
    rarity.setCurrentState(displayRarity);
}

}  // namespace Kestin::Orvale
