/*
 * Passes named events to the listeners registered for that name, in the order of registration. An
 * id has an entry only while it has listeners, so firing one that nobody waits for does nothing.
 */
#include "game/flow/events/EventManager.h"

namespace Kestin::Orvale {

EventManager& EventManager::instance() {
    static auto& manager = *new EventManager;
    return manager;
}

void EventManager::registerEvent(std::string_view eventId, IDTTutorialEventListener& listener) {
    auto& listeners = eventDic[std::string(eventId)];
    if (!listeners)
        listeners = std::make_shared<Listeners>();
    listeners->push_back(&listener);
}

void EventManager::unregisterEvent(std::string_view eventId, IDTTutorialEventListener& listener) {
    const auto entry = eventDic.find(eventId);
    if (entry == eventDic.end())
        return;
    Listeners& listeners = *entry->second;
    if (const auto found = std::ranges::find(listeners, &listener); found != listeners.end())
        listeners.erase(found);
    if (listeners.empty())
        eventDic.erase(entry);
}

void EventManager::triggerEvent(std::string_view eventId, const IDTEventParam* param) {
    const auto entry = eventDic.find(eventId);
    if (entry == eventDic.end())
        return;
    // The copied pointer keeps the list alive when a listener's own unregistering erases the
    // entry. The loop uses an index because a listener added during a call may make the vector
    // reallocate.
    const std::shared_ptr<Listeners> listeners = entry->second;
    for (std::size_t index = 0; index < listeners->size(); ++index)
        (*listeners)[index]->onEventTriggered(eventId, param);
}

}  // namespace Kestin::Orvale
