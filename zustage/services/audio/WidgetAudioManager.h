#pragma once

#include <memory>
#include <string>

namespace ZuStage {

class IAudioSystem;

/// The sounds of the widgets, on the "UI" channel. Silent until a system has been installed.
namespace WidgetAudioManager {

void setAudioManager(std::shared_ptr<IAudioSystem> system);

void playOneShot(const std::string& eventId);
void loadAudio(const std::string& eventId);

}  // namespace WidgetAudioManager
}  // namespace ZuStage
