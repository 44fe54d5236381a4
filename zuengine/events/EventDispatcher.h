#pragma once

#include "zuengine/events/Registration.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace ZuEngine::Detail {

class RegistrationImpl;

/// One handler of a SmartEvent. The dispatcher owns the entry, so that a fire touches no reference count, but the
/// callback lives only as long as the subscription.
class EventEntry {
public:
    virtual ~EventEntry() = default;

    /// Ends the subscription. This may destroy the entry.
    void end();

private:
    friend class EventDispatcher;

    /// `arguments` points to the tuple of the event's argument types.
    virtual void invoke(const void* arguments) = 0;
    /// Must not touch the entry once the callback has begun to die.
    virtual void dropCallback() = 0;

    RegistrationImpl* registration = nullptr;  // null once the subscription has ended
    bool once = false;
    bool running = false;  // a callback that ends its own subscription is dropped only when it has returned
};

/// The part of a SmartEvent that does not depend on its argument types, shared between the event, its registrations
/// and a running fire, so that any of them may die first.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    Registration add(std::unique_ptr<EventEntry> entry, std::shared_ptr<const void> owner, bool once);

    bool hasEntries() const { return !entries.empty(); }
    bool isFiring() const { return firing; }

    /// The caller keeps the dispatcher and the arguments alive for the call.
    void fire(const void* arguments);
    void deferFire(std::shared_ptr<const void> arguments, const std::string& valueText);

    /// The caller keeps the dispatcher alive for the call.
    void clear();

private:
    /// Either a fire or a registration.
    struct DeferredAction {
        std::shared_ptr<const void> arguments;
        std::unique_ptr<EventEntry> entry;
    };

    void append(std::unique_ptr<EventEntry> entry);
    void dispatch(const void* arguments);
    void compact();

    std::vector<std::unique_ptr<EventEntry>> entries;
    std::list<DeferredAction> queue;            // unlike a deque, allocates nothing until it is used
    std::unique_ptr<EventEntry> clearedInCall;  // the running entry, if its handler has cleared the event
    bool firing = false;
    bool hasEndedEntries = false;
};

}  // namespace ZuEngine::Detail
