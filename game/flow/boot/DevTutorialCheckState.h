#pragma once

#include "game/flow/boot/BootState.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/flow/tutorial/TutorialStateID.h"

namespace Kestin::Orvale {

/// Decides, at start-up and after every reset, whether the tutorial has a step to show.
class DevTutorialCheckState final : public BootState<DevTutorialCheckState, GameState::TutorialCheck> {
public:
    /// The one after the saved progress; `TotalTutorialNum` when there is none.
    static TutorialID getNextTutorial();
    /// The step at which a tutorial resumes, for the next id; null for an id that no saved progress leads to.
    static const TutorialStateID* getTutorialStateID(TutorialID next);
    /// The step at which a start with the saved progress resumes, for the next id: that of `getTutorialStateID`, but
    /// the showing of the tutorial's roll while the roll still waits to be seen.
    static const TutorialStateID* resumeStep(TutorialID next);

    /// Once the tower is built: starts the tutorial at the step that is due, or else goes to the tower.
    void startTutorialController();

private:
    void run() override;
};

}  // namespace Kestin::Orvale
