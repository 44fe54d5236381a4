#pragma once

#include "zuengine/events/Event.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/core/Equality.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zuengine/observable/core/Observable.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace ZuEngine {

/// One handle for those of the three that are present: none, the only one itself, or a group in this order.
Registration bundleRegistrations(Registration added, Registration removed, Registration updated);

/// What every observable collection announces, and the ways to listen to it. K is the index of a sequence or the key
/// of a map.
///
/// Each change of one element is announced synchronously, once it is complete. Nothing is replayed to a new listener:
/// read the content, then subscribe. A registration keeps the collection alive, and through it its sources. Where a
/// callback takes a value that the change does not carry (the old value of an addition), it gets `V{}`.
template <class K, class V>
class ChangeEvents : public Observable {
public:
    using EventKey = K;
    using EventValue = V;
    using AddedCallback = std::function<void(const K& key, const V& value)>;
    using RemovedCallback = std::function<void(const K& key, const V& oldValue)>;
    using UpdatedCallback = std::function<void(const K& key, const V& newValue, const V& oldValue)>;
    using Action = std::function<void()>;
    using KeyCondition = std::function<bool(const K& key)>;
    /// Sees the added, the removed or the new value.
    using EntryCondition = std::function<bool(const K& key, const V& value)>;

    virtual const Event<K, V>& onAdded() const = 0;
    virtual const Event<K, V>& onRemoved() const = 0;
    virtual const Event<K, V, V>& onUpdated() const = 0;

    // Listening to every element

    /// Any of the callbacks may be null.
    Registration register_(AddedCallback added, RemovedCallback removed, UpdatedCallback updated) {
        Registration ofAdded, ofRemoved, ofUpdated;
        if (added)
            ofAdded = onAdded().register_(std::move(added));
        if (removed)
            ofRemoved = onRemoved().register_(std::move(removed));
        if (updated)
            ofUpdated = onUpdated().register_(std::move(updated));
        return bundleRegistrations(std::move(ofAdded), std::move(ofRemoved), std::move(ofUpdated));
    }
    Registration registerAddedOnly(AddedCallback added) { return register_(std::move(added), nullptr, nullptr); }
    Registration registerRemovedOnly(RemovedCallback removed) {
        return register_(nullptr, std::move(removed), nullptr);
    }
    Registration registerUpdateOnly(UpdatedCallback updated) { return register_(nullptr, nullptr, std::move(updated)); }

    /// Additions and updates, both as updates.
    Registration registerNewValue(UpdatedCallback act) { return watch<Removals::Ignored>(Anything{}, std::move(act)); }

    Registration onAnyChange(UpdatedCallback act) { return watch(Anything{}, std::move(act)); }
    Registration onAnyChange(Action act) { return watch(Anything{}, std::move(act)); }

    // Listening to some elements

    Registration monitor(const K& key, UpdatedCallback act) { return watch(KeyIs{key}, std::move(act)); }
    Registration monitor(const K& key, Action act) { return watch(KeyIs{key}, std::move(act)); }
    Registration monitor(KeyCondition cond, UpdatedCallback act) {
        return watch(KeyPasses{std::move(cond)}, std::move(act));
    }
    Registration monitor(KeyCondition cond, Action act) { return watch(KeyPasses{std::move(cond)}, std::move(act)); }
    Registration monitor(EntryCondition cond, UpdatedCallback act) { return watch(std::move(cond), std::move(act)); }
    Registration monitor(EntryCondition cond, Action act) { return watch(std::move(cond), std::move(act)); }

    /// The value of `key` whenever it is added or updated.
    Registration monitorNewValue(const K& key, std::function<void(const V& value)> act) {
        return watch<Removals::Ignored>(KeyIs{key}, std::move(act));
    }

    Registration monitorUpdateOnly(const K& key, std::function<void(const V& newValue, const V& oldValue)> act) {
        return registerUpdateOnly([key, act = std::move(act)](const K& changed, const V& newValue, const V& oldValue) {
            if (areEqual(key, changed))
                act(newValue, oldValue);
        });
    }

protected:
    using Observable::Observable;

private:
    enum class Removals { Heard, Ignored };

    struct Anything {
        bool operator()(const K&, const V&) const { return true; }
    };
    struct KeyIs {
        K watched;
        bool operator()(const K& key, const V&) const { return areEqual(watched, key); }
    };
    struct KeyPasses {
        KeyCondition cond;
        bool operator()(const K& key, const V&) const { return cond(key); }
    };

    /// One filter and one callback serve all three events, so that a callback with state has it only once.
    template <class Cond, class Act>
    struct Filter {
        Cond cond;
        Act act;

        /// The value that the change does not carry is null.
        void operator()(const K& key, const V* newValue, const V* oldValue) const {
            if (!cond(key, newValue ? *newValue : *oldValue))
                return;
            if constexpr (std::same_as<Act, Action>)
                act();
            else if constexpr (!std::same_as<Act, UpdatedCallback>)
                act(*newValue);
            else if (!oldValue)
                act(key, *newValue, V{});
            else if (!newValue)
                act(key, V{}, *oldValue);
            else
                act(key, *newValue, *oldValue);
        }
    };

    template <Removals removals = Removals::Heard, class Cond, class Act>
    Registration watch(Cond cond, Act act) {
        const auto filter = std::make_shared<Filter<Cond, Act>>(std::move(cond), std::move(act));
        RemovedCallback removed;
        if constexpr (removals == Removals::Heard)
            removed = [filter](const K& key, const V& oldValue) { (*filter)(key, nullptr, &oldValue); };
        return register_(
            [filter](const K& key, const V& value) { (*filter)(key, &value, nullptr); }, std::move(removed),
            [filter](const K& key, const V& newValue, const V& oldValue) { (*filter)(key, &newValue, &oldValue); });
    }
};

// A pointer to a collection can be walked as it is: `for (const auto& floor : floors->values())`.

template <std::derived_from<Observable> Collection>
auto begin(const std::shared_ptr<Collection>& collection) {
    if (!collection)
        ObservableFailure::absentCollection();
    return collection->begin();
}

template <std::derived_from<Observable> Collection>
auto end(const std::shared_ptr<Collection>& collection) {
    if (!collection)
        ObservableFailure::absentCollection();
    return collection->end();
}

}  // namespace ZuEngine
