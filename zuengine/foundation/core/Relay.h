#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ZuEngine {

/// Names one added listener, so that it can be removed. A default token names none. Dropping it removes nothing.
enum class ListenerToken : std::uint64_t {};

namespace Detail {

inline std::atomic<std::uint64_t> lastListenerToken = 0;

}  // namespace Detail

/// A plain list of listeners, called from the newest to the oldest. It owns them until they are removed.
///
/// A listener may do anything to the relay, even destroy it: listeners removed in mid-dispatch are not called any more
/// and those added wait for the next dispatch. A listener's exception ends the dispatch and reaches its caller.
template <class... Ts>
class Relay {
public:
    using Listener = std::function<void(const Ts&...)>;

    Relay() = default;
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    ~Relay() { removeAll(); }

    ListenerToken addListener(Listener listener) { return add(std::move(listener), false); }
    /// The listener is removed just before its first call.
    ListenerToken addOnce(Listener listener) { return add(std::move(listener), true); }

    /// False if the token names no listener of this relay.
    bool removeListener(ListenerToken token) {
        const auto found = firstFrom(*entries, token);
        if (found == entries->end() || found->token != token)
            return false;
        const auto removed = std::move(found->listener);  // what it captured must not die inside erase
        entries->erase(found);
        return true;
    }

    void removeAll() { Entries().swap(*entries); }

    int listenerCount() const { return static_cast<int>(entries->size()); }

    void dispatch(const Ts&... arguments) {
        const std::shared_ptr<Entries> list = entries;
        for (auto done = list->end(); done != list->begin();) {
            const ListenerToken called = call(*list, done - 1, arguments...);
            done = firstFrom(*list, called);
        }
    }

private:
    struct Entry {
        ListenerToken token;
        std::shared_ptr<const Listener> listener;
        bool once;
    };
    using Entries = std::vector<Entry>;  // oldest first, and so sorted by token

    static typename Entries::iterator firstFrom(Entries& list, ListenerToken token) {
        return std::ranges::lower_bound(list, token, {}, &Entry::token);
    }

    /// Returns the token of the listener that it called.
    static ListenerToken call(Entries& list, typename Entries::iterator position, const Ts&... arguments) {
        const Entry entry = *position;
        if (entry.once)
            list.erase(position);
        (*entry.listener)(arguments...);
        return entry.token;
    }

    ListenerToken add(Listener listener, bool once) {
        if (!listener)
            throw ArgumentNullException("A listener must be given.");
        const ListenerToken token{++Detail::lastListenerToken};
        entries->push_back({token, std::make_shared<const Listener>(std::move(listener)), once});
        return token;
    }

    std::shared_ptr<Entries> entries = std::make_shared<Entries>();  // shared with running dispatches
};

}  // namespace ZuEngine
