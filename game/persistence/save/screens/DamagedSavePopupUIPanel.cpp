#include "game/persistence/save/screens/DamagedSavePopupUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/states/Registry.h"

#include <utility>

namespace Kestin::Orvale {

REGISTER_PANEL(DamagedSavePopupUIPanel, "UI/Popup/damaged_save_popup_panel");

DamagedSavePopupUIPanel& DamagedSavePopupUIPanel::instance() {
    static auto& panel = *new DamagedSavePopupUIPanel;
    return panel;
}

DamagedSavePopupUIPanel::DamagedSavePopupUIPanel() {
    dropCloseButton();
    attach<ButtonElement>("newGameButton", [this] { hideAnswering(true); });
    attach<ButtonElement>("closeGameButton", [this] { hideAnswering(false); });
    setEnabled(false);
}

Future<bool> DamagedSavePopupUIPanel::inquire(const std::filesystem::path& folder) {
    setProperty("message",
                formatText(LocalizationInfoManager::instance().getString("DamagedSaveUI_Message"), folder.string()));
    const Future<bool> asked = promise.emplace().future();
    showPanel();
    return asked;
}

void DamagedSavePopupUIPanel::hideAnswering(bool newGame) {
    if (!promise || !enabled())
        return;
    answer = newGame;
    AnimatedPopupUIPanelElement::hidePanel();
}

void DamagedSavePopupUIPanel::finishHide() {
    PopupPanelElement::hidePanel();
    if (auto asked = std::exchange(promise, std::nullopt))
        asked->resolve(answer);
}

}  // namespace Kestin::Orvale
