#pragma once

#include "game/Prelude.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/states/GameState.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/flow/tutorial/TutorialStateID.h"
#include "game/flow/tutorial/TutorialUIPanel.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/core/Relay.h"
#include "zustage/services/statemachine/State.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kestin::Orvale {

class TutorialController;

/// One step of the tutorial. Entering it brings the game to the step's screen, shows its hint and speaks its line;
/// reaching its goal records the progress, if the step saves any, and goes on to the next.
class TutorialState : public State<TutorialStateID>, public IDTTutorialEventListener {
public:
    /// What analytics hears when a step is left.
    struct AnalyticsMainTutorialEventParam {
        const TutorialStateID& tutorialState;
    };

    virtual GameState mainGameState() const = 0;
    /// Null for the last step.
    virtual const TutorialStateID* nextTutorialState() const = 0;
    virtual TutorialID tutorialID() const = 0;
    virtual TutorialUIState tutorialUIState() const = 0;
    /// Empty for no voice line.
    virtual std::string audioId() const { return {}; }

    void onEventTriggered(std::string_view eventId, const IDTEventParam* param) override;

protected:
    void onDestroy() override;

    void _onEnter(const TutorialStateID* prevState, const Value& param) override;
    void _onExit(const TutorialStateID& nextState) override;
    void _Update(float /*scaledDeltaTime*/) override {}

    /// The step's screen, unless it is the present one already.
    void goToMainState() const;
    virtual void onMainStateMachineChangedStateFromTo(GameState /*from*/, GameState /*to*/) {}
    virtual void onReachGoal();
    virtual void onEvent(std::string_view /*eventId*/) {}

    static void flagWatchedTutorial(TutorialID id);
    /// `skipTween` switches the next hint without waiting for this one to hide.
    static void goToTutorialState(const TutorialStateID& step, bool skipTween = false);
    static void setPanels(bool active);
    static void setCameraScroll(bool active);
    static void setCameraActive(bool active);

    void listen(std::string_view eventId);
    void stopListening(std::string_view eventId);
    void stopListening();

private:
    std::vector<std::string> heard;  // the events that it listens for
    std::optional<ListenerToken> stateChangeReg;
};

/// The steps that wait for one or two events of the bus, or for a screen to open, as the table in TutorialSteps.cpp
/// says. The template gives each its `step`.
class TutorialEventState final : public TutorialState {
public:
    /// What a step does; one line of the table.
    struct Row;

    const TutorialStateID& state() const override;
    GameState mainGameState() const override;
    const TutorialStateID* nextTutorialState() const override;
    TutorialID tutorialID() const override { return step; }
    TutorialUIState tutorialUIState() const override;
    std::string audioId() const override;

private:
    const Row& row() const;

    void _onEnter(const TutorialStateID* prevState, const Value& param) override;
    void onEvent(std::string_view eventId) override;
    void onMainStateMachineChangedStateFromTo(GameState from, GameState to) override;
    void onReachGoal() override;

    TutorialID step = TutorialID::None;

    DESCRIBE_FIELDS(TutorialEventState, (State<TutorialStateID>), step)
};

/// Hands over to the step that the saved progress asks for.
class TutorialStartUpState final : public TutorialState {
public:
    const TutorialStateID& state() const override { return TutorialStateID::StartUp; }
    GameState mainGameState() const override { return GameState::Battle; }
    const TutorialStateID* nextTutorialState() const override { return nullptr; }
    TutorialID tutorialID() const override { return TutorialID::None; }
    TutorialUIState tutorialUIState() const override { return TutorialUIState::None; }

private:
    void _onEnter(const TutorialStateID* prevState, const Value& param) override;
    void _onExit(const TutorialStateID&) override {}
};

/// The player looks at the agent's portrait. A tap on the picture shows the way back; closing it moves on to the row.
class T5BInteractAgent final : public TutorialState {
public:
    const TutorialStateID& state() const override { return TutorialStateID::T5B_InteractAgent; }
    GameState mainGameState() const override { return GameState::UI_Character; }
    const TutorialStateID* nextTutorialState() const override;
    TutorialID tutorialID() const override { return TutorialID::T5B_InteractAgent; }
    TutorialUIState tutorialUIState() const override { return TutorialUIState::T5B_InteractAgent; }

private:
    void _onEnter(const TutorialStateID* prevState, const Value& param) override;
    void _onExit(const TutorialStateID& nextState) override;
    void onEvent(std::string_view eventId) override;
    void onReachGoal() override;

    bool showArrowState = false;
    Registration portraitClickedReg;
};

/// Waits until the first floor's agent has earned a level's price, and points along the way the money goes.
class UpgradeIntervalState final : public TutorialState {
public:
    const TutorialStateID& state() const override { return TutorialStateID::UpgradeInterval; }
    GameState mainGameState() const override { return GameState::Battle; }
    const TutorialStateID* nextTutorialState() const override { return &TutorialStateID::T7A_GoToUpgradePanel; }
    TutorialID tutorialID() const override { return TutorialID::UpgradeInterval; }
    TutorialUIState tutorialUIState() const override { return TutorialUIState::UpgradeInterval_Floor; }

private:
    void _onEnter(const TutorialStateID* prevState, const Value& param) override;
    void _onExit(const TutorialStateID& nextState) override;
    void onMainStateMachineChangedStateFromTo(GameState from, GameState to) override;
    void onReachGoal() override;

    Registration currencyReg;
    Registration floorReg;
    Registration elevatorReg;
};

}  // namespace Kestin::Orvale
