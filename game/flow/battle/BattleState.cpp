/*
 * Turns taps into changes of state, and applies the changes of crew that come back as state
 * params. On entry `showPanel` applies the param to the player's current world and asks for a
 * save, and only then, outside a tutorial, moves on to the idle summary or the waiting popups. The
 * params hold no crew records of their own: they read and write those of UserProfileController by
 * world id. Taps on the tower go through `goToStateIfCurrentState`, while the menu bars use other
 * transitions.
 */
#include "game/flow/battle/BattleState.h"

#include "game/flow/camera/CameraController.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/RequestAdPopupUIPanel.h"
#include "game/flow/states/screens/CharacterState.h"
#include "game/flow/states/screens/FarmDetailState.h"
#include "game/flow/states/screens/IdleSummaryState.h"
#include "game/flow/states/screens/ItemInventoryState.h"
#include "game/flow/states/screens/ShopState.h"
#include "game/flow/states/screens/UpgradeState.h"
#include "game/flow/states/screens/WorldMapState.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/screens/ConfirmExitPopupUIPanel.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/shop/packages/screens/PackagePopupUIPanel.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/assets/ResourceUnloader.h"

#include <algorithm>
#include <ranges>

namespace Kestin::Orvale {
namespace {

using enum CharacterType;

UserProfileController& profile() {
    return UserProfileController::instance();
}

/// A copy, because the list changes with every agent that is placed.
std::vector<FloorRecordPtr> unlockedFloors(const std::string& mapID) {
    // Only the list is copied; its entries still point to the same floor records.
    const auto floors = profile().unlockedFloorRecordByWorldMap()->at(mapID);
    return {floors->begin(), floors->end()};
}

}  // namespace

REGISTER_GAME_STATE(BattleState);

// The managers have one place per world, so their cases ignore `floor`.
void BattleState::CharacterSelectedParam::apply(const std::string& mapID) {
    switch (characterType) {
    case Agent: return profile().setAgent(mapID, floor, characterId);
    case BankManager: return profile().setBankManager(mapID, characterId);
    case ElevatorManager: return profile().setElevatorManager(mapID, characterId);
    }
}

// The managers are placed first, each only if an id was given and the place is free. The agents
// then go to the free floors in the order of the list, until either the floors or the agents run
// out.
void BattleState::EquipAllParam::apply(const std::string& mapID) {
    if (bankManagerId != 0 && profile().getBankRecord(mapID)->characterId == 0)
        profile().setBankManager(mapID, bankManagerId);
    if (elevatorManagerId != 0 && profile().getElevatorRecord(mapID)->characterId == 0)
        profile().setElevatorManager(mapID, elevatorManagerId);

    auto next = agentItemIds.begin();
    const std::vector<FloorRecordPtr> floors = unlockedFloors(mapID);
    // Example: with agents 7, 8 and 9 and three floors of which the second visited is taken, 7
    // gets the first, 8 gets the third, and 9 is left over. `next` moves on only when an agent is
    // placed, so a taken floor uses nobody up.
    for (const FloorRecordPtr& floor : floors | std::views::reverse)
        if (next != agentItemIds.end() && floor->characterID == 0)
            profile().setAgent(mapID, floor->row, *next++);

    // `next` has moved only if an agent found a floor, so placing managers alone leaves the camera
    // where it is.
    if (next != agentItemIds.begin())
        CameraController::instance().TryToGoDown();
    // Everything before `next` has been placed; what remains in the list are the agents without a
    // floor.
    agentItemIds.erase(agentItemIds.begin(), next);
}

// Clears both managers and then the floors from the highest row down. The number of unlocked
// floors serves as the highest row, so with 3 of them rows 3, 2 and 1 are cleared.
void BattleState::UnequipAllParam::apply(const std::string& mapID) {
    profile().setBankManager(mapID, 0);
    profile().setElevatorManager(mapID, 0);
    for (auto row = static_cast<int>(unlockedFloors(mapID).size()); row >= 1; --row)
        profile().setAgent(mapID, row, 0);
}

// Looks at the same places that `apply` clears, and must be kept in step with it. A missing bank
// or elevator record counts as nobody on duty.
bool BattleState::UnequipAllParam::changes(const std::string& mapID) {
    const BankRecordPtr bank = profile().getBankRecord(mapID);
    const ElevatorRecordPtr elevator = profile().getElevatorRecord(mapID);
    return (bank && bank->characterId != 0) || (elevator && elevator->characterId != 0) ||
           std::ranges::any_of(unlockedFloors(mapID),
                               [](const FloorRecordPtr& floor) { return floor->characterID != 0; });
}

BattleState::BattleState()
    : UIPanelGameState({.id = GameState::Battle, .enableMainCamera = true, .allowTutorial = true}) {}

void BattleState::physicalBackButton() {
    ConfirmExitPopupUIPanel::instance().showPanel();
}

MenuUIType BattleState::showMenuUI() const {
    return TutorialController::isActive() ? MenuUIType::TopBar | MenuUIType::LeftBar : MenuUIType::All;
}

void BattleState::showPanel() {
    const std::string mapID = profile().mapID();
    // The param is applied before any popup or other screen is opened below, so those already find
    // the new crew. An entry without a param changes nothing and asks for no save.
    if (const auto change = stateParamAs<Param>()) {
        change->apply(mapID);
        AutoSaveController::instance().SaveSoon();  // the crew as the player placed it
    }

    if (!TutorialController::isActive()) {
        // Opens the summary only on the entry that follows the building of a tower; a return from
        // another screen has another `prevState` and takes the branch below.
        if (prevState == GameState::BattleInitialization)
            goToState(GameState::UI_IdleSummary, std::make_shared<IdleSummaryState::Param>(mapID));
        else if (!IdleSummaryState::instance().resumeWaiting(mapID))
            ConfirmReceiveInventoryPopupUIPanel::instance().showQueue().onComplete([](const Validation<bool>&) {
                // A frame later, once the popup has settled and whatever its end set off has run; by then the
                // player may have left the tower, and an offer belongs over it only.
                FrameTimeScheduler::Shared().addTask(0, [] {
                    if (GameStateMachine::instance().currentState() == GameState::Battle)
                        PackagePopupUIPanel::instance().inquire();
                });
            });
    }
    // Nothing waits for this, and it also runs when a change of state was requested above.
    ResourceUnloader::gcUnloadUnusedAssets();
}

// The tutorial event is sent before the change of state is tried, so it goes out even if that
// change is turned down.
void BattleState::onClickAgent(int floor) {
    EventManager::instance().triggerEvent(TutorialEvents::onTowerSelected);
    goToStateIfCurrentState(GameState::UI_Character, std::make_shared<CharacterState::Param>(Agent, floor));
}

void BattleState::onClickAgentUpgrade(int floor) {
    goToStateIfCurrentState(GameState::UI_Upgrade, std::make_shared<UpgradeState::Param>(Agent, floor));
}

void BattleState::onClickFloorDetail(int floor) {
    goToStateIfCurrentState(GameState::UI_FloorDetail,
                            std::make_shared<FarmDetailState::Param>(profile().mapID(), floor));
}

void BattleState::onClickBankManager() {
    goToStateIfCurrentState(GameState::UI_Character, std::make_shared<CharacterState::Param>(BankManager));
}

void BattleState::onClickBankUpgrade() {
    goToStateIfCurrentState(GameState::UI_Upgrade, std::make_shared<UpgradeState::Param>(BankManager));
}

void BattleState::onClickElevatorManager() {
    goToStateIfCurrentState(GameState::UI_Character, std::make_shared<CharacterState::Param>(ElevatorManager));
}

void BattleState::onClickElevatorUpgrade() {
    goToStateIfCurrentState(GameState::UI_Upgrade, std::make_shared<UpgradeState::Param>(ElevatorManager));
}

void BattleState::onClickMenuShop() {
    goToState(GameState::UI_Shop, std::make_shared<ShopState::Param>());
}

void BattleState::onClickMenuItem() {
    GameStateMachine::instance().goToStateSafe(GameState::UI_ItemInventory,
                                               std::make_shared<ItemInventoryState::Param>());
}

void BattleState::onClickMenuOverview() {
    GameStateMachine::instance().goToStateSafe(GameState::UI_Overview);
}

// The change of state is handed over as a callback, so WorldMapState decides when it takes place.
void BattleState::onClickMenuWorld() {
    WorldMapState::instance().transitionToState([] { GameStateMachine::instance().goToState(GameState::UI_WorldMap); });
}

Future<bool> BattleState::onClickMenuAdBoost() {
    constexpr DailyLimitType limit = DailyLimitType::AdBoost_watchAd;
    GameStateMachine::instance().goToStateSafe(GameState::Battle);
    // The ad is started only if the popup is answered with true. The question and the ad name the
    // same daily limit, so both must be changed together.
    return RequestAdPopupUIPanel::instance().inquire(limit).flatmapCheck(
        true, [] { return DailyLimitController::instance().watchAdAndUseDailyLimit(limit); });
}

}  // namespace Kestin::Orvale
