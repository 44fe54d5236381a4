#include "zustage/ui/elements/TweenElement.h"

namespace ZuStage {

void TweenElement::startTween(std::string_view tweenId) {
    // A binder that starts later is given both properties, and would start the tween only to reset it.
    if (getProperty(BinderProperty::playTweenReset) == Value(tweenId))
        removeProperty(BinderProperty::playTweenReset);
    setProperty(BinderProperty::playTween, tweenId);
}

void TweenElement::resetTween(std::string_view tweenId) {
    setProperty(BinderProperty::playTweenReset, tweenId);
}

void TweenElement::setTweenFinishCallback(std::function<void(const std::string&)> callback) {
    setCallback(BinderProperty::tweenEndCallback, std::move(callback));
}

AutoPlayTweenElement::AutoPlayTweenElement(std::string tweenId, bool loop) : tweenID(std::move(tweenId)) {
    if (loop)
        setTweenFinishCallback([this](const std::string& finished) { startTween(finished); });
    AutoPlayTweenElement::setEnabled(true);
}

void AutoPlayTweenElement::setEnabled(bool enabled) {
    TweenElement::setEnabled(enabled);
    if (enabled)
        startTween(tweenID);
}

}  // namespace ZuStage
