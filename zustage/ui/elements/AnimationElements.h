/*
 * Turns method calls into property writes for the binders of animated widgets, and registers
 * handlers for what those widgets report back. The classes here declare no fields, so what plays
 * at the moment cannot be asked of them. Commands go out through setProperty, and news of an end,
 * a pause or a trigger comes in through setCallback.
 */
#pragma once

#include "zustage/ui/core/UIElement.h"

#include <functional>
#include <string>
#include <utility>

namespace ZuStage {

// The elements of things that play. Each write is a command, also when it repeats the last.

/// Feeds a curve, whose result goes to a named output.
class CurveElement : public UIElement {
public:
    void setOutputName(std::string name) { setProperty(BinderProperty::curveOutputName, std::move(name)); }
    void setCurveValue(float input) { setProperty(BinderProperty::curveInput, input); }
};

/// A list whose rows slide to their places.
class PositionTweenedListElement : public UIElement {
public:
    // Uses the same property as the skip of AnimationElement, here with the key of a row.
    void skipAnimation(std::string key) { setProperty(BinderProperty::animationSkip, std::move(key)); }
    void setFinishCallback(std::function<void(const std::string& key)> callback) {
        setCallback(BinderProperty::animationEndCallback, std::move(callback));
    }
};

/// Animation clips, by key.
class AnimationElement : public UIElement {
public:
    void playAnimation(std::string key) { setProperty(BinderProperty::animationPlay, std::move(key)); }
    // Stop and skip are separate properties, so a binder can tell the two requests apart.
    void stopAnimation(std::string key) { setProperty(BinderProperty::animationStop, std::move(key)); }
    void skipAnimation(std::string key) { setProperty(BinderProperty::animationSkip, std::move(key)); }
    void setFinishCallback(std::function<void(const std::string& key)> callback) {
        setCallback(BinderProperty::animationEndCallback, std::move(callback));
    }
};

// Its finish handler is a plain Action, whereas those of the list and the clips are given a key.
class AnimatorElement : public UIElement {
public:
    void setAnimatorState(std::string state) { setProperty(BinderProperty::animatorState, std::move(state)); }
    void setTrigger(std::string trigger) { setProperty(BinderProperty::animatorTrigger, std::move(trigger)); }
    void setParameter(std::string name, Value value) {
        // Name and value travel in one write, so a binder never sees a name without its value.
        setProperty(BinderProperty::animatorParam, Named<Value>(std::move(name), std::move(value)));
    }
    void setSpeed(float speed) { setProperty(BinderProperty::animatorSpeed, speed); }
    void setFinishCallback(Action callback) { setCallback(BinderProperty::animationEndCallback, std::move(callback)); }
};

class TimelineElement : public UIElement {
public:
    // One flag covers both directions: true asks the timeline to play, false asks it not to.
    void setPlay(bool playing) { setProperty(BinderProperty::timelinePlay, playing); }
    void setPauseCallback(Action callback) { setCallback(BinderProperty::timelinePauseCallback, std::move(callback)); }
    void setTriggerCallback(std::function<void(const std::string& key)> callback);
};

class ParticleSystemElement : public UIElement {
public:
    void setSimulationSpeed(float speed) { setProperty(BinderProperty::simulationSpeed, speed); }
    void setEmissionRate(float rate) { setProperty(BinderProperty::emissionRate, rate); }
    // Takes no argument, because the write itself is the request.
    void emit() { setProperty(BinderProperty::emit, ""); }
};

/// Sets off whatever the template has wired to it.
class TriggerElement : public UIElement {
public:
    void trigger(Value parameter) { setProperty(BinderProperty::trigger, std::move(parameter)); }
    // Writes a property of its own and leaves the last trigger parameter as it was written.
    void clearTrigger() { setProperty(BinderProperty::clear, true); }
    void setTriggerCallback(Action callback) { setCallback(BinderProperty::triggerCallback, std::move(callback)); }
};

}  // namespace ZuStage
