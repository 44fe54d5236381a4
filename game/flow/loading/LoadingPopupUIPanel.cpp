#include "game/flow/loading/LoadingPopupUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"

#include <algorithm>

namespace Kestin::Orvale {

REGISTER_PANEL(LoadingPopupUIPanel, LoadingPopupUIPanel::templatePath);

LoadingPopupUIPanel& LoadingPopupUIPanel::instance() {
    static auto& panel = *new LoadingPopupUIPanel;
    return panel;
}

void LoadingPopupUIPanel::inquire(const std::string& textKey, bool transparent) {
    setTransparent(transparent);
    show(textKey);
}

void LoadingPopupUIPanel::monitor(const Future<>& future, const std::string& textKey) {
    show(textKey);
    future.onComplete([this] { hidePanel(); });
}

void LoadingPopupUIPanel::hidePanel() {
    // Loads and purchases share this popup, and each hides it when it is done: the first to finish wins.
    if (!enabled())
        return;
    GameStateMachine::instance().allowBackButton = true;
    // The loads of assets share it with the features, and the first of them to finish takes it down.
    if (std::ranges::find(popupUIStack(), this) != popupUIStack().end())
        PopupPanelElement::hidePanel();
    else
        UIPanelElement::hidePanel();
}

void LoadingPopupUIPanel::setTransparent(bool transparent) {
    if (transparent != backdrop.currentState())
        backdrop.setCurrentState(transparent);
}

void LoadingPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    PopupPanelElement::onPanelShown(param, prevState);
    GameStateMachine::instance().allowBackButton = false;
}

void LoadingPopupUIPanel::show(const std::string& textKey) {
    setProperty("message", LocalizationInfoManager::instance().getString(textKey));
    showPanel();
}

}  // namespace Kestin::Orvale
