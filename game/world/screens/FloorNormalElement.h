/*
 * Holds the view of an unlocked floor, which is driven from outside: initialize with a first
 * record, updateRecord with each later one, and unregister to end its watches.
 */
#pragma once

#include "game/world/screens/LevelUpButtonElement.h"
#include "game/world/screens/SkillButtonElement.h"
#include "zuengine/events/RegistrationGroup.h"

#include <string>

namespace Kestin::Orvale {

class FloorController;
struct FloorRecord;
class MoneyBoxElement;

/// An unlocked floor: its room, its money, and the buttons of its agent.
class FloorNormalElement final : public UIElement {
public:
    explicit FloorNormalElement(const FloorController& floorCtrl);

    void initialize(const FloorRecord& record);
    void updateRecord(const FloorRecord& record, const FloorRecord& old);
    void unregister();

private:
    void showMoney(const FloorRecord& record);
    void updateAgent(ItemID characterID);
    void setupLevel();
    void registerUpgradeCost();

    const FloorController& floorCtrl;
    SpriteElement& background = attach<SpriteElement>("background");
    SpriteElement& foreground = attach<SpriteElement>("foreground");
    StateButtonElement<ActiveInactiveState>& agentButton;
    LevelUpButtonElement& upgradeButton;
    SkillButtonElement& skillButton = attach<SkillButtonElement>("skillButton");
    // Attached in the constructor and not here, because the type is only declared in this header.
    MoneyBoxElement& moneyBox;

    // Null while the floor has no agent. setupLevel and registerUpgradeCost read it without a
    // test, so it must be set before they run.
    AgentPtr agent;
    RegistrationGroup agentWatches;
};

}  // namespace Kestin::Orvale
