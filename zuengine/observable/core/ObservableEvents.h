#pragma once

#include "zuengine/events/SmartEvent.h"
#include "zuengine/observable/core/Observable.h"

namespace ZuEngine {

/// The three events of a collection, from the side that fires them. Their registrations keep `owner` alive.
template <class K, class V>
class ObservableEvents {
public:
    explicit ObservableEvents(const Observable& owner) : added(owner), removed(owner), updated(owner) {}

    const Event<K, V>& onAdded() const { return whileLive(added); }
    const Event<K, V>& onRemoved() const { return whileLive(removed); }
    const Event<K, V, V>& onUpdated() const { return whileLive(updated); }

    void onAdd(const K& key, const V& newValue) {
        if (!retired)
            added.fire(key, newValue);
    }
    void onRemove(const K& key, const V& oldValue) {
        if (!retired)
            removed.fire(key, oldValue);
    }
    void onUpdate(const K& key, const V& newValue, const V& oldValue) {
        if (!retired)
            updated.fire(key, newValue, oldValue);
    }

    /// Ends every subscription; later ones are served as before. The caller pins the owner.
    void clear() {
        added.clear();
        removed.clear();
        updated.clear();
    }

    /// Clears the events for good: asking for them fails, and firing them does nothing.
    void retire() {
        retired = true;
        clear();
    }

private:
    template <class E>
    const E& whileLive(const E& event) const {
        if (retired)
            ObservableFailure::unregistered();
        return event;
    }

    SmartEvent<K, V> added;
    SmartEvent<K, V> removed;
    SmartEvent<K, V, V> updated;
    bool retired = false;
};

/// Gives one of the collection interfaces events of its own. Changes made after `unregister` go unheard.
template <class Shown>
class Announcing : public Shown {
    using K = typename Shown::EventKey;
    using V = typename Shown::EventValue;

public:
    const Event<K, V>& onAdded() const final { return events.onAdded(); }
    const Event<K, V>& onRemoved() const final { return events.onRemoved(); }
    const Event<K, V, V>& onUpdated() const final { return events.onUpdated(); }

    void unregister() override {
        const auto alive = this->pin();
        events.retire();
    }

protected:
    using Shown::Shown;

    ObservableEvents<K, V> events{this->outermost()};
};

}  // namespace ZuEngine
