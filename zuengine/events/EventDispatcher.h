#pragma once

#include "zuengine/events/Registration.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace ZuEngine::Detail {

class EventDispatcher;

/// One subscription to a SmartEvent. Its handles own it; the event only watches it.
class RegistrationImpl : public IRegistration {
public:
    void unregister() final;

private:
    friend class EventDispatcher;

    /// `arguments` points to the tuple of the event's argument types.
    virtual void invoke(const void* arguments) = 0;
    virtual void dropCallback() = 0;

    std::shared_ptr<EventDispatcher> dispatcher;
    std::shared_ptr<const void> owner;
    bool once = false;
    bool pendingRemove = false;
    bool running = false;  // a callback that ends its own subscription is dropped only when it has returned
};

/// The part of a SmartEvent that does not depend on its argument types, shared between the event, its registrations
/// and a running fire, so that any of them may die first.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    Registration add(std::shared_ptr<RegistrationImpl> registration, std::shared_ptr<const void> owner, bool once);

    bool hasEntries() const { return !references.empty(); }
    bool isFiring() const { return firing; }

    /// The caller keeps the dispatcher and the arguments alive for the call.
    void fire(const void* arguments);
    void deferFire(std::shared_ptr<const void> arguments, const std::string& valueText);

    void clear();

private:
    /// A fire if it has arguments, otherwise a registration.
    struct DeferredAction {
        std::shared_ptr<const void> arguments;
        std::weak_ptr<RegistrationImpl> registration;
    };

    void addReference(std::weak_ptr<RegistrationImpl> reference);
    void dispatch(const void* arguments);
    void compact();

    std::vector<std::weak_ptr<RegistrationImpl>> references;
    std::list<DeferredAction> queue;  // unlike a deque, allocates nothing until it is used
    bool firing = false;
    bool hasEndedEntries = false;
};

}  // namespace ZuEngine::Detail
