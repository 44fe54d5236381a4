/*
 * Turns the settings and callbacks of an operable widget into properties for a binder, and keeps a
 * field for the interactable flag alone. Both forms of `setHover` write the same key, so the later
 * call replaces the earlier one, whichever form it took.
 */
#include "zustage/ui/elements/SelectableElement.h"

#include "platform/scene/Component.h"

namespace ZuStage {

void SelectableElement::setInteractable(bool interactable) {
    interactable_ = interactable;
    setProperty(BinderProperty::interactable, interactable);
}

void SelectableElement::selectElement() {
    setProperty(BinderProperty::selectElement, true);
}

void SelectableElement::setSelectCallback(Action callback) {
    setCallback(BinderProperty::selectCallback, std::move(callback));
}

void SelectableElement::setDeselectCallback(Action callback) {
    setCallback(BinderProperty::deselectCallback, std::move(callback));
}

void SelectableElement::setCancelCallback(Action callback) {
    setCallback(BinderProperty::cancelCallback, std::move(callback));
}

void SelectableElement::setHover(std::function<void(bool)> callback) {
    setCallback(BinderProperty::hoverCallback, std::move(callback));
}

void SelectableElement::setHover(HoverCallback callback) {
    setHoverCallback(BinderProperty::hoverCallback, std::move(callback));
}

void SelectableElement::setHoverCallback(std::string_view key, HoverCallback callback) {
    // An empty function must go in as an empty callback: wrapped in the lambda below it would
    // count as set, and calling it would throw `std::bad_function_call`.
    if (!callback)
        return setCallback(key, OnElementCallback());
    setCallback(key, OnElementCallback(
                         [callback = std::move(callback)](const Value& sender, OnElementCallback::Arguments args) {
                             // The sender arrives as a component handle and is dereferenced for
                             // the callback; argument 0 is the hover flag.
                             callback(*sender.as<Platform::Handle<Platform::Component>>(),
                                      OnElementCallback::argumentAt(args, 0).as<bool>());
                         }));
}

void PointerDownElement::setPointerDownCallback(Action callback) {
    setCallback(BinderProperty::leftClickCallback, std::move(callback));
}

void SwipeElement::setSwipeCallback(Action callback) {
    setCallback(BinderProperty::dragClickCallBack, std::move(callback));
}

}  // namespace ZuStage
