#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/observable/views/MapMutation.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ZuEngine {

/// The keys of a map, each with the result of a function for its value. Results are stored: the function sees a value
/// when it is added or updated, and at no other time.
template <class K, class From, class To>
class ValueMappedMap final : public MapMutation<K, To> {
public:
    ValueMappedMap(Map<K, From>& source, std::function<To(const From&)> fn) : mapFn(std::move(fn)) {
        const auto added = [this](const K& key, const From& value) { this->map.add(key, mapFn(value)); };
        for (const auto& [key, value] : source)
            added(key, value);
        this->follow(
            source, added, [this](const K& key, const From&) { this->map.remove(key); },
            [this](const K& key, const From& value, const From&) { this->map.update(key, mapFn(value)); });
    }

private:
    std::function<To(const From&)> mapFn;
};

/// The base of groupings. A key has one list for the grouping's whole life: `at` hands it out, and never fails, also
/// while the key has no elements and so is not in the map.
template <class K, class V>
class GroupMutation : public MapMutation<K, SeqPtr<V>, Group<K, V>> {
public:
    SeqPtr<V> at(const K& key) const final {
        if (const std::optional<SeqPtr<V>> live = this->map.TryGetValue(key))
            return *live;
        if (const SeqPtr<V>* waiting = parked.find(key))
            return *waiting;
        return parked.add(key, newGroup(key));
    }

protected:
    virtual SeqPtr<V> newGroup(const K& key) const = 0;

    /// Enters a key into the map, with the list that it has had before if there is one.
    void show(const K& key) {
        std::optional<SeqPtr<V>> waiting = parked.take(key);
        this->map.add(key, waiting ? std::move(*waiting) : newGroup(key));
    }

    void park(const K& key) {
        parked.add(key, this->map.at(key));
        this->map.remove(key);
    }

private:
    mutable SlotDictionary<K, SeqPtr<V>> parked;  // the lists of the keys that are not in the map
};

/// A grouping whose lists are made from those of another, once for each key.
template <class K, class From, class To>
class ValueMappedGroup final : public GroupMutation<K, To> {
public:
    using MapFn = std::function<SeqPtr<To>(const SeqPtr<From>&)>;

    ValueMappedGroup(GroupPtr<K, From> source, MapFn fn) : origCol(std::move(source)), mapFn(std::move(fn)) {
        for (const K& key : origCol->Keys())
            this->show(key);
        this->follow(
            *origCol, [this](const K& key, const SeqPtr<From>&) { this->show(key); },
            [this](const K& key, const SeqPtr<From>&) { this->park(key); },
            [this](const K& key, const SeqPtr<From>& list, const SeqPtr<From>&) {
                this->map.update(key, mapFn(list));
            });
    }

private:
    SeqPtr<To> newGroup(const K& key) const override { return mapFn(origCol->at(key)); }

    GroupPtr<K, From> origCol;
    MapFn mapFn;
};

/// The element type of the live list that a pointer points to.
template <class ListPtr>
requires std::derived_from<typename ListPtr::element_type, Seq<typename ListPtr::element_type::value_type>>
using ListElementOf = typename ListPtr::element_type::value_type;

/// `source | mapValue(mapFn)`: the same keys with other values. A grouping whose lists are mapped to lists stays one.
template <class MapFn>
auto mapValue(MapFn mapFn) {
    return ViewOperator{[mapFn]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<K, ResultOf<MapFn, V>> {
                            return std::make_shared<ValueMappedMap<K, V, ResultOf<MapFn, V>>>(*source, mapFn);
                        },
                        [mapFn]<class K, class V>(
                            const GroupPtr<K, V>& source) -> GroupPtr<K, ListElementOf<ResultOf<MapFn, SeqPtr<V>>>> {
                            return std::make_shared<ValueMappedGroup<K, V, ListElementOf<ResultOf<MapFn, SeqPtr<V>>>>>(
                                source, mapFn);
                        }};
}

}  // namespace ZuEngine
