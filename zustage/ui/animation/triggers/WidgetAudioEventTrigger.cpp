/*
 * Loads the sounds of a widget's states at creation and plays one whenever the base announces a
 * state.
 */
#include "zustage/ui/animation/triggers/WidgetAudioEventTrigger.h"

#include "platform/assets/ComponentRegistry.h"
#include "zustage/services/audio/WidgetAudioManager.h"

#include <algorithm>

namespace ZuStage {

REGISTER_COMPONENT(WidgetAudioEventTrigger);

void WidgetAudioEventTrigger::onCreate() {
    // A blank entry has to go: left in, it would win the reverse search in triggerState over an
    // earlier named entry for the same state.
    std::erase_if(settings, [](const Settings& entry) { return ZuEngine::trimmed(entry.eventName).empty(); });
    for (const Settings& entry : settings)
        WidgetAudioManager::loadAudio(entry.eventName);
    if (settings.empty())
        setEnabled(false);
}

void WidgetAudioEventTrigger::triggerState(State state) {
    const auto entry = std::ranges::find(settings.rbegin(), settings.rend(), state, &Settings::state);
    if (entry != settings.rend())
        WidgetAudioManager::playOneShot(entry->eventName);
}

}  // namespace ZuStage
