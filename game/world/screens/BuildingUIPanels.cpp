/*
 * Keeps the manager, skill and upgrade buttons of the warehouse and bank overlays in step with the
 * player's records. initialize() draws the present record through show(), then watches the record
 * map and passes later updates to showChange(), which redraws only what differs. The derived
 * panels supply the highest level and the cost of a level through virtual methods. The callbacks
 * hold `this`, and their registrations stay in the panel until clearListener() drops them.
 * initialize() only adds watches, so clearListener() belongs before a second call.
 */
#include "game/world/screens/BuildingUIPanels.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/skills/CharacterSkill.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/battle/BattleState.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>
#include <array>

namespace Kestin::Orvale {

int lookOfBankLevel(int level) {
    constexpr std::array lastLevels{100, 200, 400, 600};
    // lower_bound() finds the first entry that is not below the level, so each entry is the last
    // level of its look. Level 100 gives look 1, level 101 gives look 2, and anything above 600
    // passes the end of the array and gives look 5.
    return 1 + static_cast<int>(std::ranges::lower_bound(lastLevels, level) - lastLevels.begin());
}

BuildingUIPanel::BuildingUIPanel(CharacterType managerType, std::string_view managerButtonPath, Action onClickManager,
                                 Action onClickUpgrade)
    : managerType(managerType),
      managerButton(attach<StateButtonElement<ActiveInactiveState>>(managerButtonPath, std::move(onClickManager))),
      upgradeButton(attach<LevelUpButtonElement>("upgradeButton", std::move(onClickUpgrade))) {}

void BuildingUIPanel::show(const GameRecord& record, ModifierMapPtr modifiers) {
    // The map and the modifiers have to be stored before setupLevel(), which reads both to
    // register the upgrade cost.
    mapID = record.mapID;
    modifier = std::move(modifiers);
    updateManager(record.characterId);
    setupLevel(record.level);
    // The cost reduction is handed to the button as a plain number, so a change of modifiers has
    // to register the cost again.
    watches.addRegistration(modifier->onAnyChange([this] { registerUpgradeCost(); }));
}

// Compares with the old record so that an update of something else, such as the warehouse's money,
// leaves the buttons alone.
void BuildingUIPanel::showChange(const GameRecord& record, const GameRecord& old) {
    if (record.level != old.level)
        setupLevel(record.level);
    if (record.characterId != old.characterId)
        updateManager(record.characterId);
}

void BuildingUIPanel::clearListener() {
    watches.unregister();
    // Held apart from `watches` because it is replaced whenever the manager changes, while the
    // others last until this call.
    onManagerUpdatedReg = {};
    upgradeButton.unregisterUpgradeCost();
}

void BuildingUIPanel::updateManager(ItemID characterID) {
    // Let go first, so that the former manager can no longer redraw the skill button. If there is
    // no new manager, the registration stays empty.
    onManagerUpdatedReg = {};
    const auto managers = InventoryController::instance().getCharacterMap(managerType, false);
    const CharacterPtr manager = managers->getOrDefault(characterID);
    managerButton.setCurrentState(manager ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    if (!manager) {
        skillButton.clearCharacter();
        return;
    }
    skillButton.setCharacter(*manager);
    onManagerUpdatedReg =
        managers->monitorNewValue(characterID, [this](const CharacterPtr& now) { skillButton.showSkillState(*now); });
}

void BuildingUIPanel::setupLevel(int currentLevel) {
    level = currentLevel;
    upgradeButton.setCurrentLevel(level, level >= maxLevel());
    registerUpgradeCost();
}

void BuildingUIPanel::registerUpgradeCost() {
    // The price shown is that of the next level. With a maxLevel() of 10, level 9 registers the
    // cost of level 10, while level 10 has no next level and takes the cost off the button. The
    // factor is 1 when the modifiers hold no CostReduction.
    if (level < maxLevel())
        upgradeButton.registerUpgradeCost(costOfLevel(mapID, level + 1),
                                          modifier->getOrDefault(SkillType::CostReduction, 1));
    else
        upgradeButton.unregisterUpgradeCost();
}

WarehouseUIPanel::WarehouseUIPanel()
    : BuildingUIPanel(
          CharacterType::ElevatorManager, "elevatorManagerButton",
          [] { BattleState::instance().onClickElevatorManager(); },
          [] { BattleState::instance().onClickElevatorUpgrade(); }) {}

void WarehouseUIPanel::initialize(const std::string& mapID, ModifierMapPtr modifier) {
    auto& profile = UserProfileController::instance();
    // Captures only `this`, so the watch below can keep its own copy after this method has
    // returned.
    const auto showMoney = [this](const ElevatorRecord& record) {
        setProperty("money", BigIntegerExtension::toDisplayString(record.warehouseCurrentMoney));
    };
    const ElevatorRecordPtr record = profile.getElevatorRecord(mapID);
    setProperty("currencyType", CurrencyHelper::toRichTextSprite(WorldInfoManager::instance().at(mapID).currency));
    showMoney(*record);
    show(*record, std::move(modifier));
    // Reports updates only, which is why the present record is drawn by hand above. Money is
    // rewritten at each update, as showChange() does not look at it.
    watches.addRegistration(profile.elevatorRecordMap()->monitorUpdateOnly(
        mapID, [this, showMoney](const ElevatorRecordPtr& now, const ElevatorRecordPtr& old) {
            showMoney(*now);
            showChange(*now, *old);
        }));
}

// The number of level entries serves as the highest level, which relies on levels counting from 1
// without gaps.
int WarehouseUIPanel::maxLevel() const {
    return AdjustedElevatorLevelInfo::count();
}

CurrencyCost WarehouseUIPanel::costOfLevel(const std::string& mapID, int level) const {
    return AdjustedElevatorLevelInfo::get(mapID, level)->currencyCost;
}

BankUIPanel::BankUIPanel()
    : BuildingUIPanel(
          CharacterType::BankManager, "bankManagerButton", [] { BattleState::instance().onClickBankManager(); },
          [] { BattleState::instance().onClickBankUpgrade(); }) {}

void BankUIPanel::initialize(const std::string& mapID, ModifierMapPtr modifier) {
    auto& profile = UserProfileController::instance();
    show(*profile.getBankRecord(mapID), std::move(modifier));
    watches.addRegistration(profile.bankRecordMap()->monitorUpdateOnly(
        mapID, [this](const BankRecordPtr& now, const BankRecordPtr& old) { showChange(*now, *old); }));
}

// The base calls this from show() and showChange(), so the building's look follows the level along
// with the button. Going from level 200 to 201 changes the look from 2 to 3.
void BankUIPanel::setupLevel(int currentLevel) {
    foreground.setCurrentState(lookOfBankLevel(currentLevel));
    BuildingUIPanel::setupLevel(currentLevel);
}

int BankUIPanel::maxLevel() const {
    return AdjustedBankLevelInfo::count();
}

CurrencyCost BankUIPanel::costOfLevel(const std::string& mapID, int level) const {
    return AdjustedBankLevelInfo::get(mapID, level)->currencyCost;
}

}  // namespace Kestin::Orvale
