/*
 * Lists who works in a world, with a row for the bank, the elevator and each unlocked floor, and
 * one button that starts the skills that are ready. A change of world rebuilds the rows; after
 * that a changed record replaces only its own row. Rows watch their character and income
 * themselves and report readiness through a callback, and the panel keeps a flag for each and
 * selects the button if one is set.
 */
#include "game/world/screens/OverviewUIPanel.h"

#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/CharacterState.h"
#include "game/flow/states/screens/OverviewState.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/core/Map.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestin::Orvale {

// A row

OverviewCharacterItemElement::OverviewCharacterItemElement(const FloorRecord& record) {
    characterState.setCurrentState(CharacterType::Agent);
    characterState.setProperty(floorLabel, record.row);
    const AgentPtr agent = InventoryController::instance().agentMap()->getOrDefault(record.characterID);
    // An ID of 0 means nobody, and an ID that the inventory does not know must not reach
    // showAgent, which looks it up with at. Both cases show the empty slot.
    if (record.characterID != 0 && agent) {
        setCurrentState(ActiveInactiveState::active);
        showAgent(record.characterID);
        characterReg = InventoryController::instance().agentMap()->monitorNewValue(
            record.characterID, [this, id = record.characterID](const AgentPtr&) { showAgent(id); });
    } else {
        showNobody(CharacterType::Agent, record.row);
    }
    // Must be set before the income, whose watch on the multiplier takes this state as its key.
    currencyType.setCurrentState(WorldInfoManager::instance().at(record.mapID).currency);
    showFloorIncome(record.mapID, record.row);
}

OverviewCharacterItemElement::OverviewCharacterItemElement(const BankRecord& record) {
    characterState.setCurrentState(CharacterType::BankManager);
    showManager(CharacterType::BankManager, record.characterId, record.level);
    currencyType.setCurrentState(WorldInfoManager::instance().at(record.mapID).currency);
    // True asks for the bank's income; the elevator's constructor passes false.
    showStationIncome(record.mapID, true);
}

OverviewCharacterItemElement::OverviewCharacterItemElement(const ElevatorRecord& record) {
    characterState.setCurrentState(CharacterType::ElevatorManager);
    showManager(CharacterType::ElevatorManager, record.characterId, record.level);
    currencyType.setCurrentState(WorldInfoManager::instance().at(record.mapID).currency);
    showStationIncome(record.mapID, false);
}

void OverviewCharacterItemElement::setSkillReady(bool ready) {
    // While the constructor runs there is no callback yet. The flag is stored below in any case
    // and delivered once a callback is set.
    if (setSkillReady_)
        setSkillReady_(ready);
    _skillReady = ready;
}

void OverviewCharacterItemElement::setSkillReadyCallback(std::function<void(bool ready)> action) {
    setSkillReady_ = std::move(action);
    // Reports what the constructor has already found. Without this, a skill that is ready from the
    // start would not reach the panel until its next change.
    setSkillReady(_skillReady);
}

void OverviewCharacterItemElement::activateSkill() {
    if (_skillReady)
        skillPanel.onSkillButtonClicked();
}

// Draws the agent as the inventory has it now, so the watch passes only the ID and calls this
// again. The same call passes the skill's readiness on to the panel.
void OverviewCharacterItemElement::showAgent(ItemID itemID) {
    const AgentPtr agent = InventoryController::instance().agentMap()->at(itemID);
    const AgentInfo& info = agent->agentInfo();
    characterIconButton.setCurrentState(ActiveInactiveState::active);
    characterIconButton.setInfo(info);
    characterIconButton.setInteractable(true);
    characterIconButton.setLeftClick(
        [own = &info] { PortraitPopupUIPanel::instance().inquire(*own).onFailure([] {}); });
    skillPanel.updateItem(agent);
    setSkillReady(agent->skillState == SkillState::ready);
    characterState.setProperty(nameLabel, agent->info().displayName);
    characterState.setProperty(levelLabel, agent->level);
}

void OverviewCharacterItemElement::showManager(CharacterType type, ItemID itemID, int stationLevel) {
    const auto managers = InventoryController::instance().getCharacterMap(type, false);
    // Used for the first drawing and for each new value of the manager. Unlike an agent, a manager
    // opens no portrait here, so the icon takes no clicks.
    const auto show = [this](const CharacterPtr& manager) {
        characterIconButton.setCurrentState(ActiveInactiveState::active);
        characterIconButton.setInfo(manager->info());
        characterIconButton.setInteractable(false);
        characterIconButton.setLeftClick(nullptr);
        skillPanel.updateItem(manager);
        setSkillReady(manager->skillState == SkillState::ready);
        characterState.setProperty(nameLabel, manager->info().displayName);
    };
    if (const CharacterPtr manager = itemID != 0 ? managers->getOrDefault(itemID) : nullptr) {
        setCurrentState(ActiveInactiveState::active);
        show(manager);
        characterReg = managers->monitorNewValue(itemID, show);
    } else {
        // A station has no floor number, so 0 is passed on to the character screen.
        showNobody(type, 0);
    }
    characterState.setProperty(levelLabel, stationLevel);  // the station's, not the manager's
}

void OverviewCharacterItemElement::showNobody(CharacterType type, int floor) {
    setCurrentState(ActiveInactiveState::inactive);
    characterIconButton.setCurrentState(ActiveInactiveState::inactive);
    // An empty slot counts as not ready, so it cannot select the panel's button.
    setSkillReady(false);
    // The empty slot's "+" leads to those who could work there, as it does on the tower: the managers of that kind,
    // or the agents, to send one to this floor. The choice comes back here.
    const auto choose = [type, floor] {
        GameStateMachine::instance().goToState(
            GameState::UI_Character, std::make_shared<CharacterState::Param>(type, floor, GameState::UI_Overview));
    };
    characterIconButton.setInteractable(true);
    characterIconButton.setLeftClick(choose);
    hireButton.setLeftClick(choose);
}

void OverviewCharacterItemElement::showFloorIncome(const std::string& mapID, int row) {
    // The first drawing and both watches share this function. It reads the rates afresh each time,
    // so it does not matter which of them changed. The map ID is copied because the function
    // outlives this call.
    const auto show = [this, mapID, row] {
        auto& idle = IdleCashController::instance();
        const BigIntFloat rate = idle.getFloorIdleCashRate(mapID, row);
        // A floor that earns 25 of a total of 200 has a share of 0.125, printed as "12.50%".
        const float share = BigIntFloat::DivideToFloat01(rate, idle.GetFloorTotalIdleCashRate(mapID));
        characterState.setProperty(incomeLabel, rate.toString());
        // A share of what all the floors earn, said as such.
        characterState.setProperty(percentageLabel,
                                   LocalizedText("OverviewUI_Share", fmt::format("{:.2f}%", share * 100)));
    };
    show();
    auto& idle = IdleCashController::instance();
    // The figure can move for two reasons, the floor's own entry and the multiplier of the row's
    // currency, so each has a watch.
    incomeReg = idle.idleCashOfEachFloor()->monitor(StringIntPair{mapID, row}, show);
    multiplierReg = idle.totalMultiplierMap()->monitor(currencyType.currentState(), show);
}

void OverviewCharacterItemElement::showStationIncome(const std::string& mapID, bool bank) {
    const auto show = [this, mapID, bank] {
        auto& idle = IdleCashController::instance();
        const BigIntFloat rate = bank ? idle.getBankIdleCashRate(mapID) : idle.getElevatorIdleCashRate(mapID);
        characterState.setProperty(incomeLabel, rate.toString());
        // The share is one among floors, so a station leaves that label blank.
        characterState.setProperty(percentageLabel, std::string());
    };
    show();
    auto& idle = IdleCashController::instance();
    incomeReg = (bank ? idle.idleCashOfEachBank() : idle.idleCashOfEachElevator())->monitor(mapID, show);
    multiplierReg = idle.totalMultiplierMap()->monitor(currencyType.currentState(), show);
}

// The panel

REGISTER_PANEL(OverviewUIPanel, "UI/Overview/overview_panel");

OverviewUIPanel& OverviewUIPanel::instance() {
    // Lives until the process ends, which the callbacks registered in the constructor rely on, as
    // they hold this.
    static auto& panel = *new OverviewUIPanel;
    return panel;
}

OverviewUIPanel::OverviewUIPanel()
    : agentRows(MutableSeq<RowPtr>::create()), floorReadySkillMap(MutableMap<int, bool>::create()) {
    cancelButton.setLeftClick([] { OverviewState::instance().physicalBackButton(); });
    activateButton.setLeftClick([this] { onActivateButtonClicked(); });
    // Bound once. Later changes are made to agentRows itself, and the list follows them.
    agentList.setSequence(agentRows);
    // Covers the floors' flags only. The two station flags are plain values, so their callbacks
    // update the button themselves.
    activateButtonReg = floorReadySkillMap->onAnyChange([this] { updateActivateButton(); });
    updateActivateButton();

    onWorldChangeReg = UserProfileController::instance().mapIDVar().explicitHandle(
        [this](const std::string& mapID) { updateAssignedCharacters(mapID); });
    // The load that follows a reset sets the world again once everything is back, which rebuilds the rows.
    GameStateMachine::instance().onResetUser([this] { updateAssignedCharacters({}); }, nullptr);
    setEnabled(false);
}

void OverviewUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    // The list stays where the player left it, as after choosing an agent for a floor far down; only another world's
    // rows begin again at the top.
    if (scrolledFor != UserProfileController::instance().mapID()) {
        // Noted so that the next show of the same world leaves the list where it is.
        scrolledFor = UserProfileController::instance().mapID();
        scrollRect.scrollToTop();
    }
}

// Takes the old world down and then builds the new one. An empty ID does only the first part.
void OverviewUIPanel::updateAssignedCharacters(const std::string& mapID) {
    // The flags are cleared before any row is built, because each new row enters its own while it
    // is created. A flag left from a floor of the last world could keep the button selected.
    floorReadySkillMap->clear();
    bankReadySkill = false;
    elevatorReadySkill = false;
    // The watches end before the rows change, so a record of the old world cannot alter the new
    // list.
    onFloorRecordChangeReg = {};
    onBankManagerReg = {};
    onElevatorManagerReg = {};
    if (mapID.empty()) {
        bankManager.setContent(nullptr);
        elevatorManager.setContent(nullptr);
        agentRows->clear();
        // The station flags were reset without a callback, so the button has to be updated here.
        updateActivateButton();
        return;
    }

    auto& profile = UserProfileController::instance();
    const auto floors = profile.unlockedFloorRecordByWorldMap()->at(mapID);
    // Collected first and handed over in one step, so the list need not change once for each
    // floor.
    std::vector<RowPtr> rows;
    for (const FloorRecordPtr& record : floors->toList())
        rows.push_back(createFloorElement(*record));
    agentRows->replaceWith(rows);
    // Row indices equal those of the floor records: the list starts in the same order, and each
    // insert, removal and update is repeated at the same index. A row of another kind in agentRows
    // would break this.
    onFloorRecordChangeReg = floors->register_(
        [this](int index, const FloorRecordPtr& added) { agentRows->insert(index, createFloorElement(*added)); },
        [this](int index, const FloorRecordPtr&) { agentRows->removeAt(index); },
        [this](int index, const FloorRecordPtr& now, const FloorRecordPtr& old) {
            // A new amount of money, for example, keeps the row, whose agent and income have their
            // own watches.
            if (now->characterID != old->characterID)
                agentRows->update(index, createFloorElement(*now));
        });

    bankManager.setContent(createBankManagerElement(*profile.getBankRecord(mapID)));
    // Here every new record builds a new row, because the row shows the station's level, which it
    // takes from the record once.
    onBankManagerReg = profile.bankRecordMap()->monitorNewValue(
        mapID, [this](const BankRecordPtr& now) { bankManager.setContent(createBankManagerElement(*now)); });
    elevatorManager.setContent(createElevatorManagerElement(*profile.getElevatorRecord(mapID)));
    onElevatorManagerReg = profile.elevatorRecordMap()->monitorNewValue(mapID, [this](const ElevatorRecordPtr& now) {
        elevatorManager.setContent(createElevatorManagerElement(*now));
    });
    updateActivateButton();
}

OverviewUIPanel::RowPtr OverviewUIPanel::createFloorElement(const FloorRecord& record) {
    auto row = std::make_shared<Row>(record);
    // Setting the callback reports at once, so the floor's flag is in the map before the row is in
    // the list. The key is the floor number, so a replacement row overwrites the flag of the one
    // before it.
    row->setSkillReadyCallback([this, floor = record.row](bool ready) { floorReadySkillMap->upsert(floor, ready); });
    return row;
}

OverviewUIPanel::RowPtr OverviewUIPanel::createBankManagerElement(const BankRecord& record) {
    auto row = std::make_shared<Row>(record);
    // Also called at once with the row's present state, so a new manager's readiness replaces the
    // old one's.
    row->setSkillReadyCallback([this](bool ready) {
        bankReadySkill = ready;
        updateActivateButton();
    });
    return row;
}

OverviewUIPanel::RowPtr OverviewUIPanel::createElevatorManagerElement(const ElevatorRecord& record) {
    auto row = std::make_shared<Row>(record);
    row->setSkillReadyCallback([this](bool ready) {
        elevatorReadySkill = ready;
        updateActivateButton();
    });
    return row;
}

void OverviewUIPanel::updateActivateButton() {
    // One ready skill is enough: with the floors at false, true and false and both stations at
    // false, the button is selected.
    const auto floorFlags = floorReadySkillMap->values()->toList();
    activateButton.setIsSelected(bankReadySkill || elevatorReadySkill ||
                                 std::ranges::any_of(floorFlags, [](bool ready) { return ready; }));
}

void OverviewUIPanel::onActivateButtonClicked() {
    // A skill that starts changes its row's flag, and may replace rows: walk copies.
    const auto rows = agentRows->toList();
    // The braced list holds both pointers for the whole loop, so a row that is replaced by its own
    // skill stays alive until then. Either is null while no world is set.
    for (const RowPtr& row : {bankManager.content(), elevatorManager.content()})
        if (row)
            row->activateSkill();
    // No filter is needed, since activateSkill does nothing in a row that is not ready.
    for (const RowPtr& row : rows)
        row->activateSkill();
}

int OverviewUIPanel::rowCount() const {
    // A bank, an elevator and 12 floors give 14. Slots without a character count as well, because
    // they have rows too.
    return (bankManager.content() ? 1 : 0) + (elevatorManager.content() ? 1 : 0) + agentRows->Count();
}

}  // namespace Kestin::Orvale
