/*
 * Runs an event's handlers in order while they may subscribe, unsubscribe or clear the event. A
 * subscription is a heap entry tied to a shared handle, and every way of ending it goes through
 * EventEntry::end(), which cuts that tie. Ended entries stay in the list, skipped by dispatch(),
 * until compact() sweeps them. Registrations and fires that come during a dispatch wait in one
 * queue, which fire() drains afterwards.
 */
#include "zuengine/events/EventDispatcher.h"

#include "zuengine/events/EventFireException.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <utility>

namespace ZuEngine::Detail {

/// What the handles of one subscription share. Until it ends, it keeps the dispatcher and the event's owner alive.
class RegistrationImpl final : public IRegistration {
public:
    ~RegistrationImpl() override { unregister(); }

    void unregister() override {
        if (entry)
            entry->end();
    }

    EventEntry* entry = nullptr;
    std::shared_ptr<EventDispatcher> dispatcher;
    std::shared_ptr<const void> owner;
};

void EventEntry::end() {
    RegistrationImpl* ended = std::exchange(registration, nullptr);
    if (!ended)
        return;
    // Cut before the callback dies: its captures may hold this very handle, whose destructor then
    // finds no entry and does nothing.
    ended->entry = nullptr;
    // Both outlast the callback, whose captures may still need them while they die.
    const auto dispatcher = std::move(ended->dispatcher);
    const auto owner = std::move(ended->owner);
    if (!running)
        dropCallback();
}

Registration EventDispatcher::add(std::unique_ptr<EventEntry> entry, std::shared_ptr<const void> owner, bool once) {
    EventEntry& added = *entry;
    const auto registration = std::make_shared<RegistrationImpl>();
    if (firing) {
        LogUtil::logWarning("Registration during event firing - Queuing Registration");
        queue.push_back({.entry = std::move(entry)});
    } else {
        append(std::move(entry));
    }
    // The reference is still good, since moving the unique_ptr leaves the entry where it is.
    // append() compacts before it inserts, so this entry is not swept although its registration is
    // still null.
    added.once = once;
    added.registration = registration.get();
    registration->entry = &added;
    registration->dispatcher = shared_from_this();
    registration->owner = std::move(owner);
    return registration;
}

void EventDispatcher::append(std::unique_ptr<EventEntry> entry) {
    // An event that is often subscribed to but seldom fired would otherwise grow without bound.
    if (entries.size() == entries.capacity()) {
        // With 8 entries at capacity 8, of which 5 have ended, 3 remain and reserve(6) changes
        // nothing, leaving 5 free slots.
        compact();
        entries.reserve(2 * entries.size());
    }
    entries.push_back(std::move(entry));
}

void EventDispatcher::fire(const void* arguments) {
    dispatch(arguments);
    // Taken in the order of arrival: a handler registered during a fire misses that fire, but
    // hears a recursive one queued after it.
    while (!queue.empty()) {
        DeferredAction action = std::move(queue.front());
        queue.pop_front();
        if (action.entry)
            append(std::move(action.entry));
        else
            dispatch(action.arguments.get());
    }
    if (hasEndedEntries)
        compact();
}

void EventDispatcher::deferFire(std::shared_ptr<const void> arguments, const std::string& valueText) {
    queue.push_back({.arguments = std::move(arguments)});
    LogUtil::logWarning("WARNING: Recursive call of SmartEvent.fire() is not recommended - Value: " + valueText);
}

void EventDispatcher::dispatch(const void* arguments) {
    std::vector<std::exception_ptr> failures;
    firing = true;
    // By index, because a handler may clear the list.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EventEntry& entry = *entries[i];
        if (!entry.registration) {
            hasEndedEntries = true;
            continue;
        }
        entry.running = true;
        try {
            entry.invoke(arguments);
            // Skipped when the handler throws, so the subscription stays. As running is still set,
            // end() leaves the callback for the check below to drop.
            if (entry.once)
                entry.end();
        } catch (...) {
            failures.push_back(std::current_exception());
        }
        entry.running = false;
        if (!entry.registration)
            entry.dropCallback();
    }
    firing = false;
    clearedInCall.reset();

    if (failures.empty())
        return;
    for (const auto& failure : failures)
        LogUtil::logException(failure);
    throw EventFireException(std::move(failures));
}

void EventDispatcher::compact() {
    std::erase_if(entries, [](const auto& entry) { return !entry->registration; });
    hasEndedEntries = false;
}

void EventDispatcher::clear() {
    // Both lists are taken out first: a dying callback may come back to this event.
    auto ended = std::exchange(entries, {});
    auto dropped = std::exchange(queue, {});
    for (DeferredAction& action : dropped) {
        if (action.entry)
            ended.push_back(std::move(action.entry));
    }
    for (; !ended.empty(); ended.pop_back()) {
        ended.back()->end();
        // Kept until dispatch() leaves its loop, which still reads and writes this entry after the
        // handler returns.
        if (ended.back()->running)
            clearedInCall = std::move(ended.back());
    }
}

}  // namespace ZuEngine::Detail
