/*
 * Shows one skill as a button. setCharacter sets the sprites, shows the present state and binds
 * the click, while showSkillState alone redraws the state. A running or cooling skill goes through
 * countDown, after which the timer moves the icon's fill by itself; a ready one hides the timer
 * and gets a full icon.
 */
#include "game/world/screens/SkillButtonElement.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/CharacterInfo.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Kestin::Orvale {

SkillButtonElement::SkillButtonElement() {
    tween.setEnabled(false);
}

void SkillButtonElement::setCharacter(const CharacterItem& character) {
    setEnabled(true);
    setSkillIconSprite(character.info().skillIcon);
    showSkillState(character);
    // The click keeps just the id, so it does not lean on the character reference after this call.
    // A failed invocation is logged and leaves the button as it is.
    setLeftClick([id = character.itemID] {
        if (const auto invoked = InventoryController::instance().invokeCharacterSkill(id); invoked.hasException())
            Logging::logException(invoked.exception());
    });
}

void SkillButtonElement::clearCharacter() {
    setEnabled(false);
    setLeftClick([] {});
}

void SkillButtonElement::showSkillState(const CharacterItem& character) {
    switch (character.skillState) {
    case SkillState::activated: return setActive(character, character.getSkillDuration());
    case SkillState::cooldown: return setCooldown(character, character.getCooldownDuration());
    case SkillState::ready: return setReady();
    }
}

void SkillButtonElement::setSkillIconSprite(const std::string& spriteName) {
    skillIcon.setSpriteName(spriteName);
    disableIcon.setSpriteName(spriteName + "_disable");
}

void SkillButtonElement::setReady() {
    setAvailable(true);
    timer.hide();
    // A countdown leaves the icon at its last fill, so it has to be filled again here.
    skillIcon.setFill(1);
}

void SkillButtonElement::setActive(const ITimed& item, float duration) {
    // With 5 of 20 seconds left the fill is 5 / 20 = 0.25, falling to 0.
    countDown(item.expiryTime(), [duration](float remaining) { return remaining / duration; });
}

void SkillButtonElement::setCooldown(const ICooldownTimed& item, float duration) {
    // The other way round: with 5 of 20 seconds left the fill is 1 - 0.25 = 0.75, rising to 1.
    countDown(item.cooldownEndTime(), [duration](float remaining) { return 1 - remaining / duration; });
}

void SkillButtonElement::setAvailable(bool available) {
    tween.setEnabled(available);
    setCurrentState(available ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    setInteractable(available);
}

void SkillButtonElement::countDown(DateTime end, std::function<float(float)> fillAt) {
    setAvailable(false);
    timer.setTimeChangeCallback(
        [this, fillAt = std::move(fillAt)](float remaining) { skillIcon.setFill(fillAt(remaining)); });
    timer.showUntil(end);
}

}  // namespace Kestin::Orvale
