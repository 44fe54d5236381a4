#pragma once

// Brings a writable container to a new content without clearing it first. Listeners hear the writes of the
// replacement in its order (updates also for unchanged values), and then what happens to the entries that it lacks.

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/containers/ObservableSet.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ZuEngine {

namespace Detail {

/// The keys that a container held, less those that the replacement has named since.
template <class K>
class Leftovers {
public:
    explicit Leftovers(std::vector<K> keys) : order(std::move(keys)), left(order.begin(), order.end()) {}

    bool strike(const K& key) { return left.erase(key) > 0; }
    bool contains(const K& key) const { return left.contains(key); }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const K& key : order)
            if (contains(key))
                visit(key);
    }

private:
    std::vector<K> order;
    std::unordered_set<K, Hash<K>, Equality<K>> left;
};

template <class K, class V, class Range>
Leftovers<K> writeAll(KeyedSet<K, V>& set, Range& records) {
    Leftovers<K> leftovers(set.Keys().toList());
    if (set.empty()) {
        set.addRange(records);
        return leftovers;
    }
    for (auto&& record : records) {
        leftovers.strike(set.keyOf(record));
        set.upsert(record);
    }
    return leftovers;
}

template <class K, class V, class Range, class KeyFn, class ValueFn>
Leftovers<K> writeAll(MutableMap<K, V>& map, Range& entries, KeyFn keyFn, ValueFn valueFn) {
    Leftovers<K> leftovers(map.Keys().toList());
    const bool wasEmpty = map.empty();
    std::vector<std::pair<K, V>> converted;  // an empty map stays untouched if a conversion fails
    for (auto&& [givenKey, givenValue] : entries) {
        K key = std::invoke(keyFn, givenKey);
        leftovers.strike(key);
        V value = std::invoke(valueFn, givenValue);
        if (wasEmpty)
            converted.emplace_back(std::move(key), std::move(value));
        else
            map.upsert(std::move(key), std::move(value));
    }
    map.addRange(converted);
    return leftovers;
}

namespace Walking {
using std::begin;  // beside the one for pointers to collections
template <class Range>
using Key = std::remove_cvref_t<decltype((*begin(std::declval<Range&>())).first)>;
}  // namespace Walking

}  // namespace Detail

// Keyed sets

template <class K, class V, class Range = std::initializer_list<V>>
void replaceAll(KeyedSet<K, V>& set, Range&& records) {
    const auto alive = set.pin();
    Detail::writeAll(set, records).forEach([&](const K& key) { set.remove(key); });
}

/// Records that the replacement lacks are replaced by `resetFn(record)`, which must keep the key.
template <class K, class V, class Range = std::initializer_list<V>, class ResetFn>
void resetWith(KeyedSet<K, V>& set, Range&& records, ResetFn resetFn) {
    const auto alive = set.pin();
    const auto before = set.entries().toList();
    const auto leftovers = Detail::writeAll(set, records);
    for (const auto& [key, record] : before)
        if (leftovers.contains(key))
            set.update(resetFn(record));
}

// Maps

template <class K, class V, class Range, class KeyFn, class ValueFn>
void replaceAll(MutableMap<K, V>& map, Range&& entries, KeyFn keyFn, ValueFn valueFn) {
    const auto alive = map.pin();
    Detail::writeAll(map, entries, keyFn, valueFn).forEach([&](const K& key) { map.remove(key); });
}

template <class K, class V, class Range = std::initializer_list<std::pair<K, V>>>
void replaceAll(MutableMap<K, V>& map, Range&& entries) {
    replaceAll(map, entries, std::identity{}, std::identity{});
}

/// `convert` is applied to the keys if they are of another type than the map's, and else to the values.
template <class K, class V, class Range, class Convert, class GivenKey = Detail::Walking::Key<Range>>
void replaceAll(MutableMap<K, V>& map, Range&& entries, Convert convert) {
    if constexpr (std::same_as<GivenKey, K>)
        replaceAll(map, entries, std::identity{}, convert);
    else
        replaceAll(map, entries, convert, std::identity{});
}

/// Leaves just this entry. The events follow the map's order.
template <class K, class V>
void replaceAll(MutableMap<K, V>& map, std::type_identity_t<K> key, std::type_identity_t<V> value) {
    const auto alive = map.pin();
    bool found = false;
    for (const K& present : map.Keys().toList()) {
        if (areEqual(present, key)) {
            found = true;
            map.update(key, value);
        } else {
            map.remove(present);
        }
    }
    if (!found)
        map.add(std::move(key), std::move(value));
}

/// Keys that the replacement lacks are updated to `resetFn(key)`.
template <class K, class V, class Range = std::initializer_list<std::pair<K, V>>, class ResetFn>
void resetWith(MutableMap<K, V>& map, Range&& entries, ResetFn resetFn) {
    const auto alive = map.pin();
    const auto leftovers = Detail::writeAll(map, entries, std::identity{}, std::identity{});
    leftovers.forEach([&](const K& key) { map.update(key, resetFn(key)); });
}

// Sets and lists

/// Values that stay are not announced.
template <class T, class Range = std::initializer_list<T>>
void replaceAll(ObservableSet<T>& set, Range&& values) {
    const auto alive = set.pin();
    Detail::Leftovers<T> leftovers(set.toList());
    for (auto&& value : values)
        if (!leftovers.strike(value))
            set.add(value);
    leftovers.forEach([&](const T& value) { set.remove(value); });
}

/// Leaves `length` copies of `resetObj`.
template <class T>
void replaceAll(MutableSeq<T>& seq, int length, std::type_identity_t<T> resetObj) {
    const auto alive = seq.pin();
    seq.clearUntilRemaining(length);
    for (int index = 0; index < length; ++index) {
        if (index < seq.Count())
            seq.update(index, resetObj);
        else
            seq.add(resetObj);
    }
}

}  // namespace ZuEngine
