#include "zustage/ui/core/panels/PopupPanelElement.h"

#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuStage {

PopupPanelElement::~PopupPanelElement() {
    std::erase(stack(), this);
}

std::vector<PopupPanelElement*>& PopupPanelElement::stack() {
    static auto& popups = *new std::vector<PopupPanelElement*>;
    return popups;
}

void PopupPanelElement::clearPopupStacks() {
    while (!stack().empty()) {
        PopupPanelElement* const top = stack().back();
        stack().pop_back();
        top->hidePanel();
    }
}

void PopupPanelElement::hidePanel() {
    UIPanelElement::hidePanel();
    popSelf();
}

void PopupPanelElement::onPanelShown(const StateParamPtr&, int) {
    std::erase(stack(), this);
    stack().push_back(this);
}

void PopupPanelElement::popSelf() {
    if (stack().empty())
        ZuEngine::LogUtil::logError("Popup stack is empty at hide panel: " + panelPath());
    std::erase(stack(), this);
}

}  // namespace ZuStage
