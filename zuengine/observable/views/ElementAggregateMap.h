#pragma once

#include "zuengine/observable/views/MapMutation.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ZuEngine {

/// The keys of a base map, each with its value folded, from left to right, with that key's value in those other maps
/// that hold it. Any change of a key computes its value again.
template <class K, class V>
class ElementAggregateMap final : public MapMutation<K, V> {
public:
    using AggregateFn = std::function<V(const V& accumulated, const V& other)>;

    ElementAggregateMap(AggregateFn fn, MapPtr<K, V> base, std::vector<MapPtr<K, V>> otherMaps)
        : baseMap(std::move(base)), others(std::move(otherMaps)), aggregateFn(std::move(fn)) {
        for (const MapPtr<K, V>& other : others)
            requireSource(other);
        for (const auto& entry : *baseMap)
            store(entry.first);

        const auto baseWritten = [this](const K& key, const auto&...) { store(key); };
        this->follow(
            *baseMap, baseWritten, [this](const K& key, const V&) { this->map.remove(key); }, baseWritten);
        const auto otherChanged = [this](const K& key, const auto&...) { handleOnOtherChanged(key); };
        for (const MapPtr<K, V>& other : others)
            this->follow(*other, otherChanged, otherChanged, otherChanged);
    }

    /// Fails if the base map lacks the key.
    V CalculateValue(const K& key) const {
        V value = baseMap->at(key);
        for (const MapPtr<K, V>& other : others)
            if (const std::optional<V> operand = other->TryGetValue(key))
                value = aggregateFn(value, *operand);
        return value;
    }

private:
    void store(const K& key) { this->map.upsert(key, CalculateValue(key)); }

    void handleOnOtherChanged(const K& key) {
        // A map that derives from the base map can tell of a removal before the base map's own news arrives.
        if (this->map.ContainsKey(key) && baseMap->ContainsKey(key))
            store(key);
    }

    MapPtr<K, V> baseMap;
    std::vector<MapPtr<K, V>> others;
    AggregateFn aggregateFn;
};

/// `rates | elementAggregate(std::multiplies(), multipliers...)`
template <class AggregateFn, class... Others>
auto elementAggregate(AggregateFn aggregateFn, Others... others) {
    return ViewOperator{[=]<class K, class V>(const MapPtr<K, V>& baseMap) -> MapPtr<K, V> {
        return std::make_shared<ElementAggregateMap<K, V>>(aggregateFn, baseMap, std::vector<MapPtr<K, V>>{others...});
    }};
}

}  // namespace ZuEngine
