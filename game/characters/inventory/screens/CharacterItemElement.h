#pragma once

#include "game/Prelude.h"
#include "game/characters/items/CharacterItem.h"
#include "game/config/core/Decoded.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/flow/widgets/CharacterSkillTimerStateElement.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <functional>
#include <string>

namespace Kestin::Orvale {

/// One character of the roster: its card, name, damage, level, skill and sell button. Tapping the row puts the
/// character into the slot that the roster fills.
class CharacterItemElement : public StateButtonElement<ActiveInactiveState> {
public:
    using SellCallback = std::function<void(CharacterType type, ItemID itemID)>;

    /// A blank row, which shows nobody until it is given a character.
    CharacterItemElement();
    CharacterItemElement(CharacterPtr item, SellCallback onSell);

    ItemID itemID() const { return itemID_; }
    const CharacterPtr& charItem() const { return charItem_; }

    virtual void updateItem(const CharacterPtr& item);
    virtual void onCharacterSelected(const CharacterPtr& item);

    /// An agent may be sold while the player keeps another and no tutorial runs. Managers always may. The button
    /// shows what a sale pays.
    void updateSellable();

    /// A sale's pay as the button and the question print it: "125".
    static std::string priceText(const RewardPtr& price);

protected:
    CharacterStateIconElement& characterIconButton = attach<CharacterStateIconElement>();
    StateControl<CharacterType>& characterState = attach<StateControl<CharacterType>>("characterState");
    CharacterSkillTimerStateElement& skillPanel = characterState.attach<CharacterSkillTimerStateElement>("skillPanel");
    ButtonElement& sellButton = characterState.attach<ButtonElement>("sellButton");  // its price carries its coin
    StateControl<int>& awakenState = characterState.attach<StateControl<int>>("awakenIcon");

private:
    void writeName();
    void onPortraitClicked();

    ItemID itemID_ = 0;
    CharacterPtr charItem_;
    Registration localizationReg;
};

/// The character who is in the slot now, or an empty place.
class AssignedCharacterItemElement final : public CharacterItemElement {
public:
    AssignedCharacterItemElement();

    void updateItem(const CharacterPtr& item) override;
    void onCharacterSelected(const CharacterPtr& /*item*/) override {}

private:
    UIElement& lockedDetails = attach<UIElement>("lockedDetails");
};

}  // namespace Kestin::Orvale
