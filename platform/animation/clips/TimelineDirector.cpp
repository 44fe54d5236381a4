/*
 * Plays a list of cues in order of time, binding each cue's clip when its moment comes and posing
 * all running clips together. A frame does not jump to its target time but halts at each cue on
 * the way, so signals find the objects as they are at that moment. Poses and signals can run code
 * that pauses or stops the director, so the frame keeps asking whether its run still goes on.
 */
#include "platform/animation/clips/TimelineDirector.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"

#include <cmath>
#include <utility>

namespace Platform {

REGISTER_COMPONENT(TimelineDirector);
REGISTER_METHODS(TimelineDirector, play, pause, stop);

void TimelineDirector::pause() {
    // The exchange makes the event fire only on a change from playing to paused.
    if (std::exchange(playing, false))
        paused.fire();
}

void TimelineDirector::stop() {
    playing = false;
    time_ = 0;
    nextCue = 0;
    runningClips.clear();
    // The count shows a frame in progress that its run is over, even if play was called straight
    // after the stop.
    ++rewinds;
}

float TimelineDirector::length() const {
    float end = 0;
    for (const Cue& cue : cues)
        end = std::max(end, cue.at + (cue.clip ? cue.clip->length() : 0));
    return end;
}

void TimelineDirector::checkFields() const {
    // onAnimate halts at the first cue that lies after its target, so a cue out of order would be
    // held up by a later one.
    if (!std::ranges::is_sorted(cues, {}, &Cue::at) || (!cues.empty() && cues.front().at < 0))
        throw ZuEngine::ArgumentException("cues go in the order of their times, from 0 on");
    for (const Cue& cue : cues) {
        if (cue.clip)
            cue.clip->checkFits(sceneObject());
    }
}

void TimelineDirector::onEnable() {
    if (playOnEnable)
        play();
}

void TimelineDirector::onAnimate() {
    if (!playing)
        return;
    const float end = length();
    const float target = std::min(time_ + (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()), end);
    const auto goesOn = [this, run = rewinds] { return playing && run == rewinds; };

    while (goesOn() && nextCue < cues.size() && cues[nextCue].at <= target) {
        // The index moves on before anything runs, so going on from a pause starts with the
        // following cue.
        const Cue& cue = cues[nextCue++];
        if (cue.clip)
            runningClips.push_back({&cue, std::make_shared<BoundClip>(*cue.clip, sceneObject())});
        moveTo(cue.at);
        cue.signal.invoke();
        if (cue.pause && goesOn())
            pause();
    }
    // After a pause the time stays at the cue: in a frame from 1 to 1.5 with a marker at 1.2, it
    // stays 1.2.
    if (goesOn())
        moveTo(target);
    if (goesOn() && target >= end)
        stop();
}

void TimelineDirector::moveTo(float time) {
    time_ = time;
    for (std::size_t i = 0; i < runningClips.size(); ++i) {
        // Posing can empty the list through stop. The copy keeps the bound clip alive, and the
        // index is checked against the size anew.
        const auto [cue, bound] = runningClips[i];
        const float length = cue->clip->length();
        bound->pose(cue->clip->loops() && length > 0 ? std::fmod(time - cue->at, length) : time - cue->at);
    }
    // Clips leave only after the posing, so one that ended in this step has been posed at or past
    // its end.
    std::erase_if(runningClips, [&](const RunningClip& running) {
        return !running.cue->clip->loops() && time - running.cue->at >= running.cue->clip->length();
    });
}

}  // namespace Platform
