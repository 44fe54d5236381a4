#pragma once

#include "game/characters/skills/SkillModifiers.h"
#include "game/world/screens/LevelUpButtonElement.h"
#include "game/world/screens/SkillButtonElement.h"
#include "zuengine/events/RegistrationGroup.h"

#include <string>
#include <string_view>

namespace Kestin::Orvale {

struct GameRecord;

/// Which of its five looks, from 1, a bank of that level and its transporters have.
int lookOfBankLevel(int level);

/// The buttons of a building: its manager, the manager's skill and its level.
class BuildingUIPanel : public UIElement {
public:
    void clearListener();

protected:
    BuildingUIPanel(CharacterType managerType, std::string_view managerButtonPath, Action onClickManager,
                    Action onClickUpgrade);

    void show(const GameRecord& record, ModifierMapPtr modifier);
    void showChange(const GameRecord& record, const GameRecord& old);

    virtual void setupLevel(int currentLevel);
    virtual int maxLevel() const = 0;
    virtual CurrencyCost costOfLevel(const std::string& mapID, int level) const = 0;

    RegistrationGroup watches;

private:
    void updateManager(ItemID characterID);
    void registerUpgradeCost();

    CharacterType managerType;
    StateButtonElement<ActiveInactiveState>& managerButton;
    LevelUpButtonElement& upgradeButton;
    SkillButtonElement& skillButton = attach<SkillButtonElement>("skillButton");

    std::string mapID;
    int level = 1;
    ModifierMapPtr modifier;
    Registration onManagerUpdatedReg;
};

/// The warehouse's overlay, which also shows the money in it.
class WarehouseUIPanel final : public BuildingUIPanel {
public:
    WarehouseUIPanel();
    void initialize(const std::string& mapID, ModifierMapPtr modifier);

private:
    int maxLevel() const override;
    CurrencyCost costOfLevel(const std::string& mapID, int level) const override;
};

/// The bank's overlay, which also picks the look of the building.
class BankUIPanel final : public BuildingUIPanel {
public:
    BankUIPanel();
    void initialize(const std::string& mapID, ModifierMapPtr modifier);

private:
    void setupLevel(int currentLevel) override;
    int maxLevel() const override;
    CurrencyCost costOfLevel(const std::string& mapID, int level) const override;

    StateControl<int>& foreground = attach<StateControl<int>>("foreground", 1);
};

}  // namespace Kestin::Orvale
