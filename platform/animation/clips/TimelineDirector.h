#pragma once

#include "platform/animation/clips/AnimationClip.h"
#include "platform/assets/EventList.h"
#include "platform/scene/Component.h"
#include "zuengine/events/SmartEvent.h"

#include <memory>
#include <vector>

namespace Platform {

/// Plays a scripted scene on its object: clips that start at given times, signals, and markers at which it pauses.
class TimelineDirector : public Component {
public:
    /// One moment of the script. Its clip starts, then its signal is sent, then it pauses.
    struct Cue {
        float at = 0;
        std::shared_ptr<AnimationClip> clip;  // a looping one runs to the end of the timeline
        EventList signal;
        bool pause = false;

        DESCRIBE_FIELDS(Cue, (), at, clip, signal, pause)
    };

    /// Goes on from a pause. After the end, or a stop, it starts from the beginning.
    void play() { playing = true; }
    void pause();
    /// Rewinds, and leaves the objects as they are. Disabling the director stops it too.
    void stop();

    bool isPlaying() const { return playing; }
    float time() const { return time_; }
    /// Up to the last cue, or the end of the last clip.
    float length() const;

    /// When it goes from playing to paused, by a marker or by a call. Reaching the end is no pause.
    const ZuEngine::Event<>& onPaused() const { return paused; }

    void checkFields() const;

private:
    struct RunningClip {
        const Cue* cue;
        std::shared_ptr<const BoundClip> bound;
    };

    void onEnable() override;
    void onDisable() override { stop(); }
    void onAnimate() override;

    void moveTo(float time);

    std::vector<Cue> cues;  // in the order of their times
    bool playOnEnable = false;
    bool useUnscaledTime = true;

    bool playing = false;
    float time_ = 0;
    std::size_t nextCue = 0;
    std::vector<RunningClip> runningClips;
    int rewinds = 0;  // tells a frame that a listener has stopped the run it was working on
    ZuEngine::SmartEvent<> paused;

    DESCRIBE_FIELDS(TimelineDirector, (Component), cues, playOnEnable, useUnscaledTime)
};

}  // namespace Platform
