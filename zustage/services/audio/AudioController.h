#pragma once

#include "zustage/services/audio/IAudioSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Holds the game's one audio system.
namespace ZuStage::AudioController {

/// Adds the channels with their volumes, lets the widgets use the system and starts loading the base banks.
void initialize(std::shared_ptr<IAudioSystem> audioSystem,
                const std::vector<std::pair<std::string, float>>& channelVolumes);

/// Null before initialize.
IAudioSystem* instance();

// These act on whichever system is installed when they run.
std::function<void()> createPlayAction(std::string channel, std::string eventName);
std::function<void()> createStopAction(std::string channel);

}  // namespace ZuStage::AudioController
