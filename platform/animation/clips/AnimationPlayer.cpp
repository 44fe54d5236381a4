/*
 * Runs at most one clip at a time on the object. The playback pointer is the whole playing state:
 * starting a clip replaces it and stopping drops it. Each animation pass moves it on by the
 * frame's time, while sample poses again with a step of 0. Both hold a pointer of their own for
 * the call, since posing can run code that starts or stops a clip.
 */
#include "platform/animation/clips/AnimationPlayer.h"

#include "platform/animation/clips/ClipPlayback.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

namespace Platform {

REGISTER_COMPONENT(AnimationPlayer);
REGISTER_METHODS(AnimationPlayer, play, stop);

void AnimationPlayer::addClip(std::shared_ptr<AnimationClip> added) {
    if (!added)
        throw ZuEngine::ArgumentNullException("There is no clip to add.");
    if (!findClip(added->name()))
        clips.push_back(std::move(added));
}

std::shared_ptr<AnimationClip> AnimationPlayer::findClip(std::string_view name) const {
    // The default clip comes first, so it wins over a listed clip of the same name.
    if (clip && clip->name() == name)
        return clip;
    const auto found = std::ranges::find_if(clips, [&](const auto& held) { return held->name() == name; });
    return found == clips.end() ? nullptr : *found;
}

void AnimationPlayer::crossFade(std::string_view name, float seconds) {
    auto found = findClip(name);
    if (!found)
        throw ZuEngine::KeyNotFoundException(fmt::format("The player holds no clip \"{}\".", name));
    playback = std::make_shared<ClipPlayback>(std::move(found), sceneObject(), seconds);
}

void AnimationPlayer::sample() {
    if (const auto running = playback)
        running->advance(0);
}

bool AnimationPlayer::isPlaying(std::string_view name) const {
    return playback && playback->clip().name() == name;
}

void AnimationPlayer::checkFields() const {
    if (clip)
        clip->checkFits(sceneObject());
    for (const auto& held : clips) {
        if (!held)
            throw ZuEngine::ArgumentNullException("an item of \"clips\" is empty");
        // The lookup gives the first clip of that name, so a different pointer means a duplicate.
        // The same clip held twice passes. Earlier items are known not to be null, and the search
        // ends at this one at the latest.
        if (findClip(held->name()) != held)
            throw ZuEngine::DuplicateKeyException(fmt::format("two clips are called \"{}\"", held->name()));
        held->checkFits(sceneObject());
    }
}

void AnimationPlayer::onEnable() {
    if (clip && playAutomatically && !playback)
        play(clip->name());
}

void AnimationPlayer::onAnimate() {
    const auto running = playback;
    if (!running)
        return;
    running->advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // If posing started another clip, that one must not be stopped because the old one is over.
    if (running == playback && running->isOver())
        stop();
}

}  // namespace Platform
