#include "game/persistence/save/screens/DamagedSavePopupUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/states/Registry.h"

namespace Kestin::Orvale {

REGISTER_PANEL(DamagedSavePopupUIPanel, "UI/Popup/damaged_save_popup_panel");

DamagedSavePopupUIPanel& DamagedSavePopupUIPanel::instance() {
    static auto& panel = *new DamagedSavePopupUIPanel;
    return panel;
}

DamagedSavePopupUIPanel::DamagedSavePopupUIPanel() {
    attach<ButtonElement>("newGameButton", [this] { hideAndResolve(true); });
    setEnabled(false);
}

void DamagedSavePopupUIPanel::setData(const std::string& folder) {
    setProperty("message", formatText(LocalizationInfoManager::instance().getString("DamagedSaveUI_Message"), folder));
}

}  // namespace Kestin::Orvale
