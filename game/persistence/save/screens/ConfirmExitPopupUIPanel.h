#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

namespace Kestin::Orvale {

/// Asks before the back key closes the game from the tower. Yes saves first, and quits however the save ends.
class ConfirmExitPopupUIPanel final : public SimplePopupPanel {
public:
    static ConfirmExitPopupUIPanel& instance();

private:
    ConfirmExitPopupUIPanel();

    static void saveAndQuit();
};

}  // namespace Kestin::Orvale
