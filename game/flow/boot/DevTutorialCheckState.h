#pragma once

#include "game/flow/boot/BootState.h"
#include "game/flow/tutorial/TutorialID.h"

namespace Kestin::Orvale {

/// Decides, at start-up and after every reset, whether the tutorial has a step to show.
class DevTutorialCheckState final : public BootState<DevTutorialCheckState, GameState::TutorialCheck> {
public:
    /// The one after the saved progress; `TotalTutorialNum` when there is none.
    static TutorialID getNextTutorial();

    /// Leaves the set-up of the tower, once that is built.
    void startTutorialController();

private:
    void run() override;
};

}  // namespace Kestin::Orvale
