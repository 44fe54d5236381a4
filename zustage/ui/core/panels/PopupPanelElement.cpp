#include "zustage/ui/core/panels/PopupPanelElement.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/ui/core/panels/UIRoot.h"

#include <algorithm>

#include <utility>

namespace ZuStage {
namespace {

/// Every popup that exists, shown or not.
std::vector<PopupPanelElement*>& everyPopup() {
    static auto& popups = *new std::vector<PopupPanelElement*>;
    return popups;
}

/// Those that have been taken off the stack by a clear, and may still be on their way out.
std::vector<PopupPanelElement*>& cleared() {
    static auto& popups = *new std::vector<PopupPanelElement*>;
    return popups;
}

}  // namespace

PopupPanelElement::PopupPanelElement() {
    [[maybe_unused]] static const bool shielding =
        (Platform::EventSystem::instance().setShield(&PopupPanelElement::isArriving), true);
    everyPopup().push_back(this);
}

PopupPanelElement::~PopupPanelElement() {
    std::erase(stack(), this);
    std::erase(cleared(), this);
    std::erase(everyPopup(), this);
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
        top->dropWaiting();
        top->hidePanel();
    }
    // One that was asked for but never reached the stack, because its template is still on its way or could not be
    // loaded, must not be left open, nor come up after the clear.
    for (PopupPanelElement* popup : std::vector(everyPopup()))
        if (popup->enabled() && std::ranges::find(cleared(), popup) == cleared().end()) {
            popup->dropWaiting();
            popup->hidePanel();
        }
}

bool PopupPanelElement::takeBackKey() {
    if (isOpening())
        return true;
    if (stack().empty())
        return false;
    if (PopupPanelElement* top = stack().back(); !top->busy())
        top->onBackKey();
    return true;
}

bool PopupPanelElement::isOverBusy() {
    const std::vector<PopupPanelElement*>& open = stack();
    return !open.empty() && !open.back()->busy() && std::ranges::any_of(open, &PopupPanelElement::busy);
}

bool PopupPanelElement::isOpening() {
    return std::ranges::any_of(everyPopup(), &PopupPanelElement::opening);
}

bool PopupPanelElement::isArriving() {
    return std::ranges::any_of(everyPopup(), &PopupPanelElement::arriving);
}

bool PopupPanelElement::seen() const {
    const Platform::SceneObject* object = templateLoaded() ? UIRoot::instance().panelObject(panelPath()) : nullptr;
    return object && object->activeInHierarchy() && Platform::CanvasGroup::isSeen(object);
}

bool PopupPanelElement::opening() const {
    if (!enabled())
        return false;
    if (arriving())
        return true;
    if (std::ranges::find(stack(), this) == stack().end() || !templateLoaded())
        return false;
    const Platform::SceneObject* object = UIRoot::instance().panelObject(panelPath());
    return object && object->activeInHierarchy() && !Platform::CanvasGroup::isSeen(object);
}

void PopupPanelElement::hidePanel() {
    // One whose template has yet to arrive has not reached the stack, and its show must not come after all: that is
    // its first hide, not a second one.
    const bool onItsWay = enabled() && !templateLoaded();
    UIPanelElement::hidePanel();
    if (!onItsWay)
        popSelf();
}

void PopupPanelElement::onPanelShown(const StateParamPtr&, int) {
    std::erase(cleared(), this);
    std::erase(stack(), this);
    stack().push_back(this);
}

void PopupPanelElement::withholdUnlessAsked(bool comingIn) {
    const bool byItself = !askedAtInput() && !Platform::EventSystem::instance().handlingInput();
    Platform::SceneObject* object = templateLoaded() ? UIRoot::instance().panelObject(panelPath()) : nullptr;
    if (auto* group = object ? object->getComponent<Platform::CanvasGroup>() : nullptr)
        group->setWithheld(comingIn && byItself);
}

void PopupPanelElement::popSelf() {
    // An animated popup that a clear took off the stack ends its hide later, and that is no second hide.
    const bool wasCleared = std::erase(cleared(), this) > 0;
    if (stack().empty() && !wasCleared)
        ZuEngine::LogUtil::logError("Popup stack is empty at hide panel: " + panelPath());
    std::erase(stack(), this);
}

}  // namespace ZuStage
