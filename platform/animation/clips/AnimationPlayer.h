#pragma once

#include "platform/animation/clips/AnimationClip.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class ClipPlayback;

/// Plays one clip at a time on its object, by name. Whatever a clip has set stays when it ends or is stopped.
class AnimationPlayer : public Component {
public:
    /// Does nothing if the player already holds a clip of that name.
    void addClip(std::shared_ptr<AnimationClip> clip);
    /// Null if it holds none of that name.
    std::shared_ptr<AnimationClip> findClip(std::string_view name) const;

    /// Starts the clip from its beginning in place of any other; the first pose comes in this frame's animation pass.
    /// An unknown name throws KeyNotFoundException.
    void play(const std::string& name) { crossFade(name, 0); }
    void crossFade(std::string_view name, float seconds);
    /// Disabling the player stops it too.
    void stop() { playback.reset(); }

    /// Poses the object as the running clip has it now, if one runs.
    void sample();

    /// Null if the template names none.
    const std::shared_ptr<AnimationClip>& defaultClip() const { return clip; }
    bool playsAutomatically() const { return playAutomatically; }

    bool isPlaying() const { return playback != nullptr; }
    bool isPlaying(std::string_view name) const;

    void checkFields() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onAnimate() override;

    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;  // `clip`, whenever the player is enabled
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool useUnscaledTime = true;

    std::shared_ptr<ClipPlayback> playback;

    DESCRIBE_FIELDS(AnimationPlayer, (Component), clip, playAutomatically, clips, useUnscaledTime)
};

}  // namespace Platform
