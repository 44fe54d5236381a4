/*
 * Makes playOneShot callable by name and passes the event name on to WidgetAudioManager as it is.
 */
#include "zustage/ui/animation/triggers/WidgetSoundPlayer.h"

#include "platform/assets/ComponentRegistry.h"
#include "zustage/services/audio/WidgetAudioManager.h"

namespace ZuStage {

REGISTER_COMPONENT(WidgetSoundPlayer);
REGISTER_METHODS(WidgetSoundPlayer, playOneShot);

void WidgetSoundPlayer::playOneShot(const std::string& eventName) {
    WidgetAudioManager::playOneShot(eventName);
}

}  // namespace ZuStage
