#pragma once

#include "game/Prelude.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/flow/tutorial/TutorialStateID.h"
#include "platform/scene/Component.h"
#include "zuengine/concurrent/Future.h"
#include "zustage/services/statemachine/SceneStateMachine.h"

#include <functional>
#include <string>
#include <vector>

namespace ZuStage {
class FitTarget;
}

namespace Kestin::Orvale {

class TutorialState;
using TutorialStateMachine = SceneStateMachine<TutorialStateID, TutorialState>;

/// Runs the first-play tutorial: its chain of steps in a machine of its own, its voice lines and the intro's taps. It
/// sits on the tutorial screen's template, which is loaded only while a step is due.
///
/// The rest of the game asks `isActive` and `currentStateId` to hold back popups, offers and buttons meanwhile.
class TutorialController final : public Component {
public:
    /// Null until the tutorial screen has been made.
    static TutorialController* instance() { return current.get(); }
    static bool isActive();
    /// -1 while no step runs.
    static int currentStateId();

    /// Turns the back key off and starts the chain at that step, with or without its voice lines.
    void start(const TutorialStateID& startAt);
    /// Ends the tutorial for good: the end button's work.
    void TutorialCleanUp();
    /// Moves to that step at once, also from inside a step's own handler.
    void goToStep(const TutorialStateID& step, Value param = {});

    static void flagWatchedTutorial(TutorialID id);
    /// Runs `start` once the sound bank's load has settled, at once if it has. A failed load is shown to the player
    /// first, and the tutorial runs without its voice lines: `start` hears whether they can play.
    static void afterBankLoad(const Future<bool>& load, std::function<void(bool voiceLines)> start);
    /// The voice lines turn the music down; this gives it back the volume that the player chose.
    static void restoreMusicVolume();
    void playAudio(const std::string& audioId);

    const TutorialStateID& startTutorialState() const { return *startTutorialState_; }
    void setStartTutorialState(const TutorialStateID& step) { startTutorialState_ = &step; }

private:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    void startMachine();
    void collectFirstFloorTargets();
    void setFirstFloorTargets(bool enabled);

    static inline Handle<TutorialController> current;
    static inline bool isAwake = false;

    Handle<TutorialStateMachine> stateMachine;
    Future<bool> audioLoadFuture;
    bool voiceLines = false;  // the sound bank has been loaded
    bool started = false;
    const TutorialStateID* startTutorialState_ = &TutorialStateID::StartUp;
    std::vector<Handle<FitTarget>> firstFloorTargets;
    bool needCheckClick = false;
};

}  // namespace Kestin::Orvale
