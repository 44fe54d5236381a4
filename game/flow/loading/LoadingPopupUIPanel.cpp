#include "game/flow/loading/LoadingPopupUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"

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
    GameStateMachine::instance().allowBackButton = true;
    PopupPanelElement::hidePanel();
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
