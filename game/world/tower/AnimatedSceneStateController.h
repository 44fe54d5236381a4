/*
 * Ties a pooled state machine to a skeleton below it, so that entering a state can start an
 * animation. The controller finds the skeleton when it is created, applies its time scale on
 * `start` and resets itself on `clear`. States find the controller in turn and play through it,
 * always on track 0.
 */
#pragma once

#include "game/Prelude.h"
#include "platform/animation/skeleton/Skeleton.h"
#include "zustage/services/statemachine/SceneStateController.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kestin::Orvale {

/// A pooled character: a state machine, and a skeleton somewhere beneath it that the states animate.
template <class Machine>
class AnimatedSceneStateController : public PoolableSceneStateController<Machine> {
public:
    // Applies a scale that was set before the start, or the 1 that `clear` left behind.
    void start() override {
        PoolableSceneStateController<Machine>::start();
        skeleton->setTimeScale(timeScale_);
    }

    // Resets only the stored scale; the skeleton itself takes it over at the next `start`.
    void clear() override {
        PoolableSceneStateController<Machine>::clear();
        timeScale_ = 1;
        skeleton->clearTracks();
    }

    // Replaces whatever runs on track 0 and keeps the new entry for `currentTrack`.
    void playAnim(std::string_view name, bool loop) { currentTrack_ = skeleton->setAnimation(0, name, loop); }
    const std::shared_ptr<const TrackEntry>& currentTrack() const { return currentTrack_; }
    void setSkin(const std::string& skin) { skeleton->setSkin(skin); }

    /// Of the animation only: the states keep their own clock.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) {
        timeScale_ = scale;
        onTimeScaleSet();
    }

protected:
    void onCreate() override {
        PoolableSceneStateController<Machine>::onCreate();
        skeleton = this->template getComponentInChildren<Skeleton>();
    }

    // An override replaces the update of the skeleton, so it must call this one if the animation
    // is still to follow the scale. `start` does not come through here.
    virtual void onTimeScaleSet() { skeleton->setTimeScale(timeScale_); }

    Handle<Skeleton> skeleton;

private:
    std::shared_ptr<const TrackEntry> currentTrack_;
    float timeScale_ = 1;
};

/// A state of such a character, which plays the animation that its template names.
template <class Id>
class AnimatedCharacterState : public State<Id> {
protected:
    void onCreate() override {
        State<Id>::onCreate();
        controller = this->template getComponent<Controller>();
    }

    void _onEnter(const Id* /*prevState*/, const Value& /*param*/) override {
        if (playOnEnter)
            playAnimation();
    }

    // Does nothing without a controller or an animation name. With `playOnEnter` off, a derived
    // state calls this when it is ready.
    void playAnimation() const {
        if (controller && !animationName.empty())
            controller->playAnim(animationName, loop);
    }

private:
    using Controller = AnimatedSceneStateController<SceneStateMachine<Id>>;

    std::string animationName;
    bool loop = false;
    bool playOnEnter = true;
    Handle<Controller> controller;

    DESCRIBE_FIELDS(AnimatedCharacterState, (State<Id>), animationName, loop, playOnEnter)
};

}  // namespace Kestin::Orvale
