#pragma once

#include "game/Prelude.h"

namespace Kestin::Orvale {

/// Tells the rest of the game whether the tutorial runs, so that popups, offers and buttons can hold back.
class TutorialController {
public:
    static bool isActive() { return currentStateId() >= 0; }
    /// -1 while no step runs.
    static int currentStateId() { return currentStep; }

private:
    static inline int currentStep = -1;
};

}  // namespace Kestin::Orvale
