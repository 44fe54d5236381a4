#pragma once

#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/observable/core/ChangeEvents.h"
#include "zuengine/observable/core/Enumerable.h"
#include "zuengine/observable/core/Seq.h"

#include <optional>
#include <utility>

namespace ZuEngine {

/// A read-only observable dictionary. Values are handed out by value, so none dangles when a listener changes the map.
template <class K, class V>
class Map : public ChangeEvents<K, V> {
public:
    using Entry = std::pair<K, V>;
    using key_type = K;
    using mapped_type = V;
    using value_type = Entry;
    using const_iterator = typename Enumerable<Entry>::Iterator;
    using Interface = Map;

    // Lookups

    virtual int Count() const = 0;
    virtual bool ContainsKey(const K& key) const = 0;
    virtual std::optional<V> TryGetValue(const K& key) const = 0;
    /// Fails on an absent key.
    virtual V at(const K& key) const = 0;

    V getOrDefault(const K& key, V fallback = V{}) const { return TryGetValue(key).value_or(std::move(fallback)); }
    bool empty() const { return Count() == 0; }

    // Plain walks, which copy nothing. The step after a change of the map fails.

    virtual Enumerable<Entry> entries() const = 0;
    virtual Enumerable<K> Keys() const = 0;
    virtual Enumerable<V> Values() const = 0;

    const_iterator begin() const { return entries().begin(); }
    const_iterator end() const { return {}; }

    // Observable lists, each made when it is first asked for. They keep the map alive and hear a change before the
    // map's own listeners do. Positions in `keys` and `values` need not correspond.

    virtual SeqPtr<V> values() = 0;
    virtual SeqPtr<K> keys() = 0;
    virtual SeqPtr<ImmutablePair<K, V>> pairs() = 0;

protected:
    using ChangeEvents<K, V>::ChangeEvents;
};

/// A map from a key to the live list of the elements that have it.
template <class K, class V>
class Group : public Map<K, SeqPtr<V>> {
public:
    using Interface = Group;
    using WiderInterface = Map<K, SeqPtr<V>>;

protected:
    using Map<K, SeqPtr<V>>::Map;
};

}  // namespace ZuEngine
