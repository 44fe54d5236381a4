#pragma once

#include "platform/animation/clips/AnimationClip.h"

#include <memory>

namespace Platform {

/// One run of a clip on an object, which fades in from the pose that the object had.
class ClipPlayback {
public:
    ClipPlayback(std::shared_ptr<const AnimationClip> clip, const SceneObject& root, float fadeSeconds);

    const AnimationClip& clip() const { return *clip_; }
    /// The clip has reached its end, if it has one, and the fade is complete.
    bool isOver() const { return !clip_->loops() && time >= clip_->length() && time >= fadeSeconds; }

    /// Moves on and poses the object, which can run any code: keep this alive for the call.
    void advance(float seconds);

private:
    std::shared_ptr<const AnimationClip> clip_;
    BoundClip bound;
    float fadeSeconds;
    double time = 0;  // a loop may run for days
};

}  // namespace Platform
