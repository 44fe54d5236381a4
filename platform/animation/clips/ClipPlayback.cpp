/*
 * Keeps the time of one run of a clip and poses the bound nodes at it, wrapped for loops and
 * weighted during the fade.
 */
#include "platform/animation/clips/ClipPlayback.h"

#include <cmath>

namespace Platform {

ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationClip> clip, const SceneObject& root, float fadeSeconds)
    : clip_(std::move(clip)), bound(*clip_, root), fadeSeconds(fadeSeconds) {}

void ClipPlayback::advance(float seconds) {
    time += seconds;
    // A loop of 2 seconds shows second 1 at time 5. Length 0 is left out because fmod by 0 gives
    // NaN.
    const bool wraps = clip_->loops() && clip_->length() > 0;
    bound.pose(static_cast<float>(wraps ? std::fmod(time, clip_->length()) : time),
               time < fadeSeconds ? static_cast<float>(time) / fadeSeconds : 1);
}

}  // namespace Platform
