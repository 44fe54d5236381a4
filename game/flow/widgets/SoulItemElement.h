#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"

namespace Kestin::Orvale {

class AgentSoulCost;
class AgentSoulItem;
class AgentSoulReward;

/// The picture of a soul, in the frame of its rarity.
class SoulItemElement : public StateControl<SoulType> {
public:
    explicit SoulItemElement(const AgentSoulReward& reward);
    explicit SoulItemElement(const AgentSoulItem& item);
    explicit SoulItemElement(const AgentSoulCost& cost);
    /// `index` is the rarity of a general soul, or the agent of a specific one.
    SoulItemElement(SoulType type, int index);

private:
    void show(std::string spriteName, int displayRarity);

    SpriteElement& icon = attach<SpriteElement>();
    StateControl<int>& rarity = attach<StateControl<int>>("rarity");
};

}  // namespace Kestin::Orvale
