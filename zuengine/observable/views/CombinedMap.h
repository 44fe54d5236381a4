#pragma once

#include "zuengine/observable/views/MapMutation.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ZuEngine {

/// The union of several maps, in which the values of a shared key are folded into one. A key stays, with what
/// `splitFn` leaves of its value, when no map holds it any more.
template <class K, class V>
class CombinedMap final : public MapMutation<K, V> {
public:
    using Step = std::function<V(const K& key, const V& current, const V& operand)>;

    CombinedMap(Step combine, Step split, const std::vector<MapPtr<K, V>>& maps)
        : combineFn(std::move(combine)), splitFn(std::move(split)) {
        for (const MapPtr<K, V>& source : maps) {
            for (const auto& [key, value] : requireSource(source))
                handleOnAdded(key, value);
            this->follow(
                *source, [this](const K& key, const V& value) { handleOnAdded(key, value); },
                [this](const K& key, const V& old) { this->map.update(key, valueWithout(key, old)); },
                [this](const K& key, const V& value, const V& old) {
                    this->map.update(key, combineFn(key, valueWithout(key, old), value));
                });
        }
    }

private:
    void handleOnAdded(const K& key, const V& value) {
        const std::optional<V> current = this->map.TryGetValue(key);
        this->map.upsert(key, current ? combineFn(key, *current, value) : value);
    }

    V valueWithout(const K& key, const V& old) const { return splitFn(key, this->map.at(key), old); }

    Step combineFn;
    Step splitFn;
};

/// `source | combine(combineFn, splitFn, others...)`
template <class CombineFn, class SplitFn, class... Others>
auto combine(CombineFn combineFn, SplitFn splitFn, Others... others) {
    return ViewOperator{[=]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<K, V> {
        return std::make_shared<CombinedMap<K, V>>(combineFn, splitFn, std::vector<MapPtr<K, V>>{source, others...});
    }};
}

}  // namespace ZuEngine
