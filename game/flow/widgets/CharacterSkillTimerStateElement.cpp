/*
 * Shows one character's skill: the item's skillState picks the panel's state, and two countdowns
 * drive a fill sprite each. updateItem stores the character first and then writes the pictures,
 * the texts and the state from it. The timer and language callbacks are registered at
 * construction, so they check for a stored character before they use it.
 */
#include "game/flow/widgets/CharacterSkillTimerStateElement.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/CharacterInfo.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/text/timers/TimeUnitFormatter.h"
#include "zustage/ui/text/timers/TimerFormatter.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

// Half of a 30-second whole, 15 seconds, gives 0.5. A whole of zero gives 0 instead of a division
// by zero.
float shareOf(TimeSpan whole, float seconds) {
    const auto total = static_cast<float>(whole.totalSeconds());
    return total > 0 ? seconds / total : 0;
}

}  // namespace

CharacterSkillTimerStateElement::CharacterSkillTimerStateElement() {
    skillPanel.attach<AutoPlayTweenElement>("", "skillBg", true);
    skillTimer.setTimeChangeCallback([this](float remaining) { updateSkillFill(remaining); });
    cooldownTimer.setTimeChangeCallback([this](float remaining) { updateCooldownFill(remaining); });
    localizationReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) {
        if (charItem)
            writeTexts();
    });
}

void CharacterSkillTimerStateElement::updateItem(CharacterPtr item) {
    if (!item)
        throw ArgumentNullException();
    charItem = std::move(item);
    skillIcon.setSpriteName(charItem->info().skillIcon);
    skillIconDisable.setSpriteName(charItem->info().skillIcon + "_disable");
    skillButton.setLeftClick([this] { onSkillButtonClicked(); });
    writeTexts();
    updateSkillState(charItem);
}

// The countdowns take their end from this item, but the fills are measured against the stored
// charItem, so both should be the same character.
void CharacterSkillTimerStateElement::updateSkillState(const CharacterPtr& item) {
    if (!item)
        return;
    skillPanel.setCurrentState(item->skillState);
    if (item->skillState == SkillState::activated) {
        // Hiding the other countdown drops its deadline, so just one of the two has a moment to
        // count to.
        cooldownTimer.hide();
        // Sets the bar at once, without waiting for the timer's first time change.
        updateSkillFill(static_cast<float>(item->remainingSeconds()));
        skillTimer.showUntil(item->expiryTime());
    } else if (item->skillState == SkillState::cooldown) {
        skillTimer.hide();
        updateCooldownFill(static_cast<float>(item->remainingCooldownSeconds()));
        cooldownTimer.showUntil(item->cooldownEndTime());
    }
}

std::string CharacterSkillTimerStateElement::getTimeString(TimeSpan duration) {
    // In the words of the skill's own countdown, which takes the badge's place once the skill is used; whole minutes
    // go without their "0s".
    if (duration.minutes() > 0 && duration.seconds() == 0)
        return std::string(trimmed(TimeUnitFormatter::buildLargest(duration, 1, TimeUnit::Minutes)));
    // Reached when there are seconds to tell, as with 90 or 45, and also for a duration of zero.
    return TimerFormatter::format(duration, TimerFormat::Largest2DayHourMinSec);
}

// Reads charItem without a check, so updateItem must have run first. A failure comes back in the
// result and is logged; the panel itself is not touched here.
void CharacterSkillTimerStateElement::onSkillButtonClicked() {
    if (const auto invoked = InventoryController::instance().invokeCharacterSkill(charItem->itemID);
        invoked.hasException())
        Logging::logError(toText(invoked.exception()));
}

void CharacterSkillTimerStateElement::writeTexts() {
    setProperty(skillDurationLabel, getTimeString(TimeSpan::fromSeconds(charItem->getSkillDuration())));
    setProperty(skillEffectLabel, charItem->info().skillDescription.toString());
}

// Drains as time passes: with 10 of 40 seconds left the fill is 0.25.
void CharacterSkillTimerStateElement::updateSkillFill(float remaining) {
    if (charItem)
        skillFill.setFill(shareOf(charItem->skillDuration, remaining));
}

// Runs the other way and fills up: with 15 of 60 seconds left the share is 0.25 and the fill 0.75.
// A cooldown of zero length counts as full.
void CharacterSkillTimerStateElement::updateCooldownFill(float remaining) {
    if (charItem)
        cooldownFill.setFill(1 - shareOf(charItem->cooldownDuration, remaining));
}

}  // namespace Kestin::Orvale
