#include "zustage/ui/core/panels/PopupPanelElement.h"

#include "zuengine/foundation/logging/LogUtil.h"

#include <utility>

namespace ZuStage {
namespace {

/// Those that have been taken off the stack by a clear, and may still be on their way out.
std::vector<PopupPanelElement*>& cleared() {
    static auto& popups = *new std::vector<PopupPanelElement*>;
    return popups;
}

}  // namespace

PopupPanelElement::~PopupPanelElement() {
    std::erase(stack(), this);
    std::erase(cleared(), this);
}

std::vector<PopupPanelElement*>& PopupPanelElement::stack() {
    static auto& popups = *new std::vector<PopupPanelElement*>;
    return popups;
}

void PopupPanelElement::clearPopupStacks() {
    while (!stack().empty()) {
        PopupPanelElement* const top = stack().back();
        stack().pop_back();
        cleared().push_back(top);
        top->hidePanel();
    }
}

void PopupPanelElement::hidePanel() {
    UIPanelElement::hidePanel();
    popSelf();
    showBeneath();
}

void PopupPanelElement::hideWhileShown(ButtonElement& beneath) {
    if (!beneath.enabled())
        return;
    beneath.setEnabled(false);
    hiddenBeneath.push_back(&beneath);
}

void PopupPanelElement::showBeneath() {
    for (ButtonElement* beneath : std::exchange(hiddenBeneath, {}))
        beneath->setEnabled(true);
}

void PopupPanelElement::onPanelShown(const StateParamPtr&, int) {
    std::erase(cleared(), this);
    std::erase(stack(), this);
    stack().push_back(this);
}

void PopupPanelElement::popSelf() {
    // An animated popup that a clear took off the stack ends its hide later, and that is no second hide.
    const bool wasCleared = std::erase(cleared(), this) > 0;
    if (stack().empty() && !wasCleared)
        ZuEngine::LogUtil::logError("Popup stack is empty at hide panel: " + panelPath());
    std::erase(stack(), this);
}

}  // namespace ZuStage
