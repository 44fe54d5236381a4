/*
 * Hands the markers that a timeline reports to a handler that takes them as text.
 */
#include "zustage/ui/elements/AnimationElements.h"

namespace ZuStage {

void TimelineElement::setTriggerCallback(std::function<void(const std::string&)> callback) {
    // Wrapping an empty function would make the first marker throw std::bad_function_call.
    if (!callback)
        return setCallback(BinderProperty::timelineTrigger, OnElementCallback());
    setCallback(BinderProperty::timelineTrigger,
                OnElementCallback([callback = std::move(callback)](const Value& marker, OnElementCallback::Arguments) {
                    callback(marker.toString());
                }));
}

}  // namespace ZuStage
