#include "zuengine/events/EventDispatcher.h"

#include "zuengine/events/EventFireException.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <utility>

namespace ZuEngine::Detail {

void RegistrationImpl::unregister() {
    if (std::exchange(pendingRemove, true))
        return;
    dispatcher.reset();
    // The callback's captures may still need the owner while they die.
    const auto lastOwner = std::move(owner);
    if (!running)
        dropCallback();
}

Registration EventDispatcher::add(std::shared_ptr<RegistrationImpl> registration, std::shared_ptr<const void> owner,
                                  bool once) {
    registration->dispatcher = shared_from_this();
    registration->owner = std::move(owner);
    registration->once = once;
    if (firing) {
        LogUtil::logWarning("Registration during event firing - Queuing Registration");
        queue.push_back({.registration = registration});
    } else {
        addReference(registration);
    }
    return registration;
}

void EventDispatcher::addReference(std::weak_ptr<RegistrationImpl> reference) {
    // An event that is often subscribed to but seldom fired would otherwise grow without bound.
    if (references.size() == references.capacity()) {
        compact();
        references.reserve(2 * references.size());
    }
    references.push_back(std::move(reference));
}

void EventDispatcher::fire(const void* arguments) {
    dispatch(arguments);
    while (!queue.empty()) {
        DeferredAction action = std::move(queue.front());
        queue.pop_front();
        if (action.arguments)
            dispatch(action.arguments.get());
        else
            addReference(std::move(action.registration));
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
    for (std::size_t i = 0; i < references.size(); ++i) {
        const auto registration = references[i].lock();
        if (!registration || registration->pendingRemove) {
            hasEndedEntries = true;
            continue;
        }
        registration->running = true;
        try {
            registration->invoke(arguments);
            if (registration->once)
                registration->unregister();
        } catch (...) {
            failures.push_back(std::current_exception());
        }
        registration->running = false;
        if (registration->pendingRemove)
            registration->dropCallback();
    }
    firing = false;

    if (failures.empty())
        return;
    for (const auto& failure : failures)
        LogUtil::logException(failure);
    throw EventFireException(std::move(failures));
}

void EventDispatcher::compact() {
    std::erase_if(references, [](const auto& reference) {
        const auto registration = reference.lock();
        return !registration || registration->pendingRemove;
    });
    hasEndedEntries = false;
}

void EventDispatcher::clear() {
    // Both lists are taken out first: a dying callback may come back to this event.
    auto ended = std::exchange(references, {});
    const auto dropped = std::exchange(queue, {});
    for (const DeferredAction& action : dropped)
        ended.push_back(action.registration);
    for (; !ended.empty(); ended.pop_back()) {
        if (const auto registration = ended.back().lock())
            registration->unregister();
    }
}

}  // namespace ZuEngine::Detail
