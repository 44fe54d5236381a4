#pragma once

#include "game/Prelude.h"
#include "game/characters/items/CharacterItem.h"
#include "game/flow/widgets/DeadlineTimer.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"

namespace Kestin::Orvale {

/// A character's skill: a button while it is ready, and a countdown while it runs or cools down.
class CharacterSkillTimerStateElement : public UIElement {
public:
    static constexpr char skillDurationLabel[] = "skillDuration";
    static constexpr char skillEffectLabel[] = "skillEffect";

    CharacterSkillTimerStateElement();

    /// Call it again whenever the character changes.
    void updateItem(CharacterPtr item);
    void updateSkillState(const CharacterPtr& item);

    /// In minutes and seconds; hours are left out.
    static std::string getTimeString(TimeSpan duration);

    /// Asks for the shown character's skill, as a tap on the button does.
    void onSkillButtonClicked();

private:
    void writeTexts();
    void updateSkillFill(float remaining);
    void updateCooldownFill(float remaining);

    StateControl<SkillState>& skillPanel = attach<StateControl<SkillState>>();
    SpriteElement& skillIcon = attach<SpriteElement>("skillIcon");
    ButtonElement& skillButton = skillIcon.attach<ButtonElement>();
    SpriteElement& skillIconDisable = attach<SpriteElement>("skillIconDisable");
    // Both count to the character's own moments, so that every view of one skill shows the same time, however long
    // it was hidden.
    DeadlineTimer& skillTimer = attach<DeadlineTimer>("skillTimer", DeadlineTimer::AlwaysShown{});
    SpriteElement& skillFill = attach<SpriteElement>("skillFill");
    DeadlineTimer& cooldownTimer = attach<DeadlineTimer>("cooldownTimer", DeadlineTimer::AlwaysShown{});
    SpriteElement& cooldownFill = attach<SpriteElement>("cooldownFill");
    CharacterPtr charItem;
    Registration localizationReg;
};

}  // namespace Kestin::Orvale
