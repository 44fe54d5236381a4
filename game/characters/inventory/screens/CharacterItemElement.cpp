/*
 * Fills and drives the roster's rows and the row of the character on duty. A roster row gets its
 * character and its sell callback at construction, and updateItem rewrites its texts whenever the
 * character changes. updateSellable is separate, because what a sale pays also depends on the rest
 * of the inventory; the owner has to call it after such changes. Taps lead to CharacterState, to
 * the sell callback or to the portrait popup, and the tutorial's current step can redirect or
 * block them.
 */
#include "game/characters/inventory/screens/CharacterItemElement.h"

#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/inventory/screens/CharacterUIPanel.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/states/screens/CharacterState.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LanguageManager.h"

namespace Kestin::Orvale {

// The language listener can run before a character is set, which is why writeName checks
// charItem_.
CharacterItemElement::CharacterItemElement() {
    characterIconButton.setCurrentState(ActiveInactiveState::active);
    localizationReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) { writeName(); });
}

CharacterItemElement::CharacterItemElement(CharacterPtr item, SellCallback onSell) : CharacterItemElement() {
    if (!item)
        throw ArgumentNullException();
    // The id is set only here. updateItem leaves it alone, so a row must keep showing the same
    // character.
    itemID_ = item->itemID;
    sellButton.setLeftClick([this, onSell = std::move(onSell)] {
        if (onSell && charItem_)
            onSell(charItem_->type(), itemID_);
    });
    setLeftClick([this] {
        if (charItem_)
            onCharacterSelected(charItem_);
    });
    // The character has to be in place before updateSellable, which reads its type.
    updateItem(item);
    updateSellable();
}

std::string CharacterItemElement::priceText(const RewardPtr& price) {
    if (const auto* token = price->as<TokenReward>())
        return token->toString();
    if (const auto* currency = price->as<CurrencyReward>())
        return currency->toString();
    return price->localizedDescription();
}

void CharacterItemElement::updateSellable() {
    bool sellable = true;
    // A tutorial could lose the agent that it needs, and the player's last agent must stay, so
    // both cases disable the button.
    if (charItem_ && charItem_->type() == CharacterType::Agent)
        sellable = InventoryController::instance().agentMap()->Count() > 1 && !TutorialController::isActive();
    sellButton.setEnabled(sellable);
    sellButton.setInteractable(sellable);
    // What a sale pays now: a manager's price follows the hiring price that the player can pay.
    const Validation<RewardPtr> price = InventoryController::instance().getSellCost(itemID_, 1);
    // The price stays empty when the sale is barred or getSellCost failed.
    sellButton.setProperty("price", sellable && !price.hasException() ? priceText(price.value()) : std::string());
}

void CharacterItemElement::updateItem(const CharacterPtr& item) {
    if (!item)
        throw ArgumentNullException();
    charItem_ = item;
    characterState.setCurrentState(item->type());
    writeName();
    characterIconButton.setCurrentState(ActiveInactiveState::active);
    characterIconButton.setInfo(item->info());
    // Only agents have damage, a level and a portrait to open. For other types the values are
    // reset to 0 and the click handler is cleared.
    if (const auto* agent = dynamic_cast<const AgentItem*>(item.get())) {
        characterState.setProperty("value", agent->getDps(0).toString());
        // The level is told once, on the tag beside the damage, so the card keeps no badge of its own.
        characterState.setProperty("level", agent->level);
        awakenState.setCurrentState(agent->agentInfo().awaken);
        characterIconButton.setInteractable(true);
        characterIconButton.setLeftClick([this] { onPortraitClicked(); });
    } else {
        characterState.setProperty("value", std::string("0"));
        characterState.setProperty("level", std::string("0"));
        characterIconButton.setInteractable(false);
        characterIconButton.setLeftClick(nullptr);
    }
    skillPanel.updateItem(item);
}

void CharacterItemElement::onCharacterSelected(const CharacterPtr& item) {
    // In this step only the portrait may be tapped, so a tap on the row is ignored.
    if (TutorialController::currentStateId() == static_cast<int>(TutorialID::T5A_ClickPortrait))
        return;
    CharacterState::instance().onCharacterSelected(item->type(), item->itemID);
    EventManager::instance().triggerEvent(TutorialEvents::onTowerSelectedToEquip);
}

void CharacterItemElement::writeName() {
    if (charItem_)
        characterState.setProperty("name", charItem_->info().displayName.toStringOrEmpty());
}

void CharacterItemElement::onPortraitClicked() {
    const auto* agent = dynamic_cast<const AgentItem*>(charItem_.get());
    if (!agent)
        return;
    // The tutorial frames the whole row to send the agent in, the card with it.
    if (TutorialController::currentStateId() == static_cast<int>(TutorialID::T6_AttachTower)) {
        // Goes through the virtual method, so the same tap on the assigned row does nothing.
        onCharacterSelected(charItem_);
        return;
    }
    const Future<bool> seen = PortraitPopupUIPanel::instance().inquire(agent->agentInfo());
    CharacterUIPanel::instance().hideCloseUnder(PortraitPopupUIPanel::instance());
    // The tutorial waits for the portrait, and again for the player to close it.
    if (TutorialController::isActive()) {
        EventManager::instance().triggerEvent(TutorialEvents::onPortraitSelected);
        // Checked again, because the tutorial may have ended while the popup was open.
        seen.onSuccess([](bool) {
            if (TutorialController::isActive())
                EventManager::instance().triggerEvent(TutorialEvents::onPortraitSelected);
        });
    }
}

AssignedCharacterItemElement::AssignedCharacterItemElement() {
    sellButton.setEnabled(false);
    // Starts as an empty place. Inside this constructor the call reaches this class's own
    // updateItem, which accepts null.
    updateItem(nullptr);
}

void AssignedCharacterItemElement::updateItem(const CharacterPtr& item) {
    // The base version throws on null, so an empty place is dealt with here and returns early.
    if (!item) {
        setCurrentState(ActiveInactiveState::inactive);
        characterIconButton.setCurrentState(ActiveInactiveState::inactive);
        lockedDetails.setEnabled(false);
        return;
    }
    setCurrentState(ActiveInactiveState::active);
    lockedDetails.setEnabled(true);
    CharacterItemElement::updateItem(item);
    sellButton.setEnabled(false);
}

}  // namespace Kestin::Orvale
