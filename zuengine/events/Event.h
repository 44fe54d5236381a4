#pragma once

#include "zuengine/events/Registration.h"
#include "zuengine/events/RegistrationGroup.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace ZuEngine {

template <class K>
class RegistrationMap;

/// The subscribe side of an event: owners keep the SmartEvent and hand out this. Subscribing never replays, and
/// handlers run in the order in which they were registered.
template <class... Ts>
class Event {
public:
    /// Takes either all of the event's arguments or none.
    class Callback : public std::function<void(const Ts&...)> {
        using Function = std::function<void(const Ts&...)>;

    public:
        Callback() = default;
        Callback(std::nullptr_t) {}

        template <std::invocable<const Ts&...> F>
        Callback(F handler) : Function(std::move(handler)) {}

        template <class F>
        requires(!std::invocable<F, const Ts&...> && std::invocable<F>) Callback(F handler)
            : Function([handler = std::move(handler)](const Ts&...) mutable { handler(); }) {}
    };

    virtual Registration register_(Callback callback) const = 0;
    /// The subscription ends after the first call that returns normally. Its handle must be held like any other.
    virtual Registration registerOnce(Callback callback) const = 0;

    void registerIntoGroup(RegistrationGroup& group, Callback callback) const {
        group.addRegistration(register_(std::move(callback)));
    }

    template <class K>
    void registerIntoMap(RegistrationMap<K>& map, const std::type_identity_t<K>& key, Callback callback) const {
        map.addRegistration(key, register_(std::move(callback)));
    }

protected:
    ~Event() = default;
};

}  // namespace ZuEngine
