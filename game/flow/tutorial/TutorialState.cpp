/*
 * Takes the player through the guided steps: entering one brings up its screen, hint and voice
 * line, and leaving one reports it and drops its subscriptions. In between, a step waits for an
 * event, a change of screen, a tap or a changed record. Once the goal is met, onReachGoal picks
 * the following step and asks the controller to go there. Derived steps must call the base
 * _onEnter and _onExit, and release the subscriptions they add themselves.
 */
#include "game/flow/tutorial/TutorialState.h"

#include "game/characters/gallery/screens/PortraitPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/menu/MenuUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/screens/CharacterState.h"
#include "game/flow/states/screens/UpgradeState.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/analytics/AnalyticsController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/tower/OrvaleController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/IAudioSystem.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

constexpr float voiceOverMusicVolume = 0.15f;

TutorialController& controller() {
    TutorialController* running = TutorialController::instance();
    return running ? *running : throw NullReferenceException("TutorialController");
}

// Reads back what goToTutorialState packs: an empty param, as in a plain change, counts as false,
// and so does one of another type.
bool skipTweenOf(const Value& param) {
    return !param.empty() && param.is<bool>() && param.as<bool>();
}

}  // namespace

REGISTER_COMPONENT(TutorialStateMachine);
REGISTER_COMPONENT(TutorialStartUpState);
REGISTER_COMPONENT(T5BInteractAgent);
REGISTER_COMPONENT(UpgradeIntervalState);

// What every step does

void TutorialState::_onEnter(const TutorialStateID* prevState, const Value& param) {
    EngineLog::log(formatText("prevState: {0}, tutorialUIState: {1}", prevState ? prevState->toString() : "none",
                              tutorialUIState()));
    goToMainState();
    TutorialUIPanel::instance().showTutorial(tutorialUIState(), skipTweenOf(param));
    if (const std::string voice = audioId(); !voice.empty()) {
        if (IAudioSystem* audio = AudioController::instance())
            audio->setVolume(AudioChannels::BGM, voiceOverMusicVolume);
        controller().playAudio(voice);
    } else {
        TutorialUIPanel::instance().setVoiceLine(TutorialUIPanel::silentLine(tutorialUIState()));
    }
    // Subscribed only after goToMainState, so a change fired within that call does not reach this
    // step's own handler. The lambda holds `this`, so the token must be given back before the step
    // goes away.
    stateChangeReg = GameStateMachine::instance().onChangedStateFromTo().addListener(
        [this](GameState from, GameState to) { onMainStateMachineChangedStateFromTo(from, to); });
}

void TutorialState::_onExit(const TutorialStateID& /*nextState*/) {
    AnalyticsController::instance().SendTutorialEvent({state()});
    stopListening();
    if (const auto token = std::exchange(stateChangeReg, std::nullopt))
        GameStateMachine::instance().onChangedStateFromTo().removeListener(*token);
}

// Covers a step destroyed while still active. After a normal _onExit, heard is empty and the token
// is nullopt, so nothing is removed twice.
void TutorialState::onDestroy() {
    stopListening();
    if (const auto token = std::exchange(stateChangeReg, std::nullopt))
        GameStateMachine::instance().onChangedStateFromTo().removeListener(*token);
}

void TutorialState::goToMainState() const {
    auto& machine = GameStateMachine::instance();
    const GameState screen = mainGameState();
    if (machine.currentState() == screen)
        return;
    // The roster shows nobody without being told whom it is for, and its back key is off meanwhile.
    if (screen == GameState::UI_Character)
        machine.goToState(screen, std::make_shared<CharacterState::Param>(CharacterType::Agent, 1));
    else
        machine.goToState(screen);
}

// The flag is set before the move, and also when there is no next step, in which case the tutorial
// stays where it is.
void TutorialState::onReachGoal() {
    flagWatchedTutorial(tutorialID());
    if (const TutorialStateID* next = nextTutorialState())
        goToTutorialState(*next);
}

void TutorialState::flagWatchedTutorial(TutorialID id) {
    TutorialController::flagWatchedTutorial(id);
}

void TutorialState::goToTutorialState(const TutorialStateID& step, bool skipTween) {
    controller().goToStep(step, skipTween ? Value(true) : Value());
}

void TutorialState::setPanels(bool active) {
    // The strip of buttons under the top bar belongs to the tower: over a screen's window, such as the level-up's, it
    // would hide the window's ribbon and close button.
    const bool onTower = GameStateMachine::instance().currentState() == GameState::Battle;
    MenuUIPanel::instance().showPanel(!active   ? MenuUIType::None
                                      : onTower ? MenuUIType::TopBar | MenuUIType::LeftBar
                                                : MenuUIType::TopBar);
}

void TutorialState::setCameraScroll(bool active) {
    CameraController::instance().setEnabled(active);
}

void TutorialState::setCameraActive(bool active) {
    OrvaleController::instance().SetMainCamera(active);
}

// heard mirrors what this step has registered with the EventManager. Change both together, since
// onEventTriggered goes by heard alone.
void TutorialState::listen(std::string_view eventId) {
    heard.emplace_back(eventId);
    EventManager::instance().registerEvent(eventId, *this);
}

void TutorialState::stopListening(std::string_view eventId) {
    const auto found = std::ranges::find(heard, eventId);
    if (found == heard.end())
        return;
    // eventId must not view a string inside heard: the erase would destroy it before
    // unregisterEvent reads it.
    heard.erase(found);
    EventManager::instance().unregisterEvent(eventId, *this);
}

void TutorialState::stopListening() {
    // heard is emptied first, so an event arriving during the loop finds no entry and is dropped
    // by onEventTriggered.
    for (const std::string& eventId : std::exchange(heard, {}))
        EventManager::instance().unregisterEvent(eventId, *this);
}

void TutorialState::onEventTriggered(std::string_view eventId, const IDTEventParam* /*param*/) {
    if (std::ranges::find(heard, eventId) == heard.end())
        return;
    // One listen gives one onEvent. The id is dropped beforehand, so onEvent is free to listen for
    // it again.
    stopListening(eventId);
    onEvent(eventId);
}

// The start

void TutorialStartUpState::_onEnter(const TutorialStateID* prevState, const Value& param) {
    TutorialState::_onEnter(prevState, param);
    // The machine is inside this change: it makes the next one right after.
    goToTutorialState(controller().startTutorialState());
}

// Looking at the portrait

const TutorialStateID* T5BInteractAgent::nextTutorialState() const {
    // A tap on the picture sets the flag and leads to T5C; the portrait-selected event leaves it
    // false and leads to T6.
    return showArrowState ? &TutorialStateID::T5C_BackToTowerSelection : &TutorialStateID::T6_AttachTower;
}

void T5BInteractAgent::_onEnter(const TutorialStateID* prevState, const Value& param) {
    TutorialState::_onEnter(prevState, param);
    setCameraScroll(false);
    // Should the step be entered again, a true left by an earlier tap would send the event's path
    // to T5C.
    showArrowState = false;
    listen(TutorialEvents::onPortraitSelected);
    // A tap on the picture is answered at once: the guide shows the way back, and the picture stays for a good look.
    portraitClickedReg = PortraitPopupUIPanel::instance().onPortraitClick().register_([this] {
        portraitClickedReg = nullptr;
        showArrowState = true;
        onReachGoal();
    });
}

void T5BInteractAgent::onEvent(std::string_view /*eventId*/) {
    onReachGoal();
}

void T5BInteractAgent::onReachGoal() {
    // After a tap the event is still registered, and a selection arriving late could ask for a
    // second move. On the event's own path onEventTriggered has already dropped it.
    if (showArrowState)
        stopListening(TutorialEvents::onPortraitSelected);
    goToTutorialState(*nextTutorialState());
}

void T5BInteractAgent::_onExit(const TutorialStateID& nextState) {
    portraitClickedReg = nullptr;
    TutorialState::_onExit(nextState);
}

// Waiting for the money of a first level

void UpgradeIntervalState::_onEnter(const TutorialStateID* prevState, const Value& param) {
    setCameraScroll(false);
    TutorialState::_onEnter(prevState, param);
    // Must follow the base call: setPanels chooses the bars by the current screen, which
    // goToMainState may just have changed.
    setPanels(true);

    auto& inventory = InventoryController::instance();
    const auto characters = inventory.characterMap();
    // at(0) needs at least one character. An empty inventory is only logged, and the subscriptions
    // below are still made.
    if (characters->Count() == 0)
        Logging::logException(
            std::make_exception_ptr(Exception("No character in inventory but entering UpgradeIntervalState")));
    else
        static_cast<void>(inventory.invokeCharacterSkill(characters->values()->at(0)->itemID, 1.0f));

    // Read once on entering and captured by value. If the price were 100, a purse of 99 would do
    // nothing, while each change to 100 or more calls onReachGoal.
    const BigInteger price = AgentLevelInfoManager::instance().get(0, 1)->list.at(1).currencyCost;
    currencyReg = inventory.currencyMap()->registerNewValue(
        [this, price](CurrencyType type, const CurrencyPtr& currency, const CurrencyPtr&) {
            if (type == CurrencyType::Soft0 && currency && currency->amount >= price)
                onReachGoal();
        });
    auto& profile = UserProfileController::instance();
    const StringIntPair firstFloor(profile.mapID(), 1);
    // Waits until floor 1 of the map current on entering holds money, then gives the elevator hint
    // once and ends itself.
    floorReg = profile.floorRecordMap()->registerNewValue(
        [this, firstFloor](const StringIntPair& key, const FloorRecordPtr& floor, const FloorRecordPtr&) {
            if (key != firstFloor || !floor || floor->currentMoney <= 0)
                return;
            TutorialUIPanel::instance().showTutorial(TutorialUIState::UpgradeInterval_Elevator, false);
            controller().playAudio("Tutorial8_WaitForMoney");
            floorReg = nullptr;
        });
    elevatorReg = profile.elevatorRecordMap()->registerNewValue(
        [this, map = profile.mapID()](const std::string& key, const ElevatorRecordPtr& elevator,
                                      const ElevatorRecordPtr&) {
            if (key != map || !elevator || elevator->warehouseCurrentMoney <= 0)
                return;
            TutorialUIPanel::instance().showTutorial(TutorialUIState::UpgradeInterval_Transporter, false);
            // The floor's watcher goes too: if the elevator gets money first, a later floor update
            // would otherwise replace the transporter hint with the elevator one.
            floorReg = nullptr;
            elevatorReg = nullptr;
        });
}

// The step lives on while the player visits other screens, so its panel is off there and on again
// in Battle.
void UpgradeIntervalState::onMainStateMachineChangedStateFromTo(GameState /*from*/, GameState to) {
    TutorialUIPanel::instance().setEnabled(to == GameState::Battle);
}

// Runs at each sufficient purse change, not just once. With agents at levels 1 and 2 it goes to
// CleanUp, since a level-up has already happened; with all at 1 the open screen decides.
void UpgradeIntervalState::onReachGoal() {
    const auto agents = InventoryController::instance().agentMap();
    for (const AgentPtr& agent : agents->values())
        if (agent->level > 1) {
            goToTutorialState(TutorialStateID::CleanUp);
            return;
        }
    auto& machine = GameStateMachine::instance();
    switch (machine.currentState()) {
    case GameState::Battle: goToTutorialState(TutorialStateID::T7A_GoToUpgradePanel); break;
    case GameState::UI_Upgrade:
        if (UpgradeState::instance().getCurrentCharacterState() == CharacterType::Agent) {
            goToTutorialState(TutorialStateID::T7B_UpgradeTower);
        } else {
            // The upgrade screen is open for another character type, so the player is taken back
            // to Battle, where T7A starts in the case above too.
            machine.goToState(GameState::Battle);
            goToTutorialState(TutorialStateID::T7A_GoToUpgradePanel);
        }
        break;
    default: break;  // the next change of the purse tries again
    }
}

void UpgradeIntervalState::_onExit(const TutorialStateID& nextState) {
    currencyReg = floorReg = elevatorReg = nullptr;
    // Leaving from UI_Upgrade, as on the way to T7B, finds the panel turned off by the screen
    // handler; without this the next step would begin with it off.
    TutorialUIPanel::instance().setEnabled(true);
    TutorialState::_onExit(nextState);
}

}  // namespace Kestin::Orvale
