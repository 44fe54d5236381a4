#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/flow/widgets/DeadlineTimer.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <functional>
#include <string>

namespace Kestin::Orvale {

/// A character's skill. It glows while the skill is ready; its icon drains while the skill runs, and fills again while
/// it cools down.
class SkillButtonElement : public StateButtonElement<ActiveInactiveState> {
public:
    SkillButtonElement();

    /// Shows the button with the character's skill, which a click then invokes.
    void setCharacter(const CharacterItem& character);
    /// Hides the button.
    void clearCharacter();
    void showSkillState(const CharacterItem& character);

    void setSkillIconSprite(const std::string& spriteName);
    void setReady();
    // Durations are in seconds.
    void setActive(const ITimed& item, float duration);
    void setCooldown(const ICooldownTimed& item, float duration);

private:
    void setAvailable(bool available);
    void countDown(DateTime end, std::function<float(float remaining)> fillAt);

    SpriteElement& skillIcon = attach<SpriteElement>("skillIcon");
    SpriteElement& disableIcon = attach<SpriteElement>("disableIcon");
    AutoPlayTweenElement& tween = attach<AutoPlayTweenElement>("glow", "skillBg", true);
    DeadlineTimer& timer =
        attach<DeadlineTimer>("", DeadlineTimer::AlwaysShown{});  // to the skill's own moments, as the overview's
};

}  // namespace Kestin::Orvale
