#pragma once

#include "zustage/services/util/ZuNullable.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <map>
#include <optional>
#include <string>

namespace Platform {
class Animator;
}

namespace ZuStage {

/// Sends an animator to a state and sets its parameters, triggers and speed. A state reports its end by being left.
class WidgetAnimatorBinder : public WidgetBinder {
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void monitorProperties() override;

    void changeState(const std::string& state);
    void changeParameter(const Named<Value>& parameter);
    void applyParameter(const std::string& name, const Value& value);
    void setTrigger(const std::string& trigger);

    Platform::Handle<Platform::Animator> myAnimator;
    bool canChangeState = true;
    bool canChangeParameter = false;
    bool canChangeSpeed = false;
    bool canSetTrigger = false;
    bool callbackOnFinish = false;
    ZuNullable<float> crossFade;  // a share of the length of the state that is left

    std::map<std::string, Value> parameters;  // received while the object was inactive
    std::optional<std::string> managedState;  // sent, and its end not yet reported

    DESCRIBE_FIELDS(WidgetAnimatorBinder, (WidgetBinder), myAnimator, canChangeState, canChangeParameter,
                    canChangeSpeed, canSetTrigger, callbackOnFinish, crossFade)
};

}  // namespace ZuStage
