#pragma once

#include "platform/animation/clips/AnimationPlayer.h"

#include <memory>
#include <string>

// For the binders that bring their own clips to a player.
namespace ZuStage {

/// A clip, and the name by which an element asks for it.
struct AnimationSetting {
    std::string key;
    std::shared_ptr<Platform::AnimationClip> clip;

    DESCRIBE_FIELDS(AnimationSetting, (), key, clip)
};

template <class Setting>
bool hasClip(const Setting& setting) {
    return setting.clip && !setting.clip->empty();
}

/// False if none of the settings has a clip.
template <class Settings>
bool addClips(Platform::AnimationPlayer& player, const Settings& settings) {
    bool any = false;
    for (const auto& setting : settings) {
        if (hasClip(setting)) {
            player.addClip(setting.clip);
            any = true;
        }
    }
    return any;
}

/// For checkFields: throws unless the binder has a player, named or on its object, that all the clips fit.
template <class Settings>
void checkClips(const Platform::Component& binder, Platform::Handle<Platform::AnimationPlayer> player,
                const Settings& settings) {
    if (!player)
        player = binder.getComponent<Platform::AnimationPlayer>();
    if (!player)
        throw ZuEngine::NullReferenceException("the binder needs an AnimationPlayer");
    for (const auto& setting : settings) {
        if (setting.clip)
            setting.clip->checkFits(player->sceneObject());
    }
}

inline void showLastFrame(Platform::AnimationPlayer& player, const Platform::AnimationClip& clip) {
    clip.sample(player.sceneObject(), clip.length());
}

}  // namespace ZuStage
