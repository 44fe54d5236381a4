/*
 * Folds several maps into one stored map of the smallest value per key, and on a change touches
 * just the key announced. New and lower values are settled by comparison with the stored one; when
 * a value that was the minimum leaves or grows, the sources are asked for that key again. This
 * relies on a source having changed before it announces.
 */
#pragma once

#include "zuengine/foundation/core/Comparers.h"
#include "zuengine/observable/views/MapMutation.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ZuEngine {

/// For every key that any of several maps holds, the smallest of their values. Among equal values the stored one stays
/// until the minimum has to be searched again, which takes that of the earliest map.
template <class K, class V>
class MinValueMap final : public MapMutation<K, V> {
public:
    static MapPtr<K, V> create(std::vector<MapPtr<K, V>> maps) {
        return std::make_shared<MinValueMap>(std::move(maps));
    }

    explicit MinValueMap(std::vector<MapPtr<K, V>> sources) : maps(std::move(sources)) {
        for (const MapPtr<K, V>& source : maps) {
            // Existing entries are folded in before the source is followed, so that `isMin()`
            // finds their keys in the result when a later change arrives.
            for (const auto& [key, value] : requireSource(source))
                lowerTo(key, value);
            this->follow(
                *source, [this](const K& key, const V& value) { lowerTo(key, value); },
                [this](const K& key, const V& old) {
                    if (isMin(key, old))
                        searchAgain(key);
                },
                [this](const K& key, const V& value, const V& old) { handleOnUpdated(key, value, old); });
        }
    }

private:
    void handleOnUpdated(const K& key, const V& value, const V& old) {
        // If two maps hold 3 and 5 for a key, changing 3 to 2 is written directly, changing 3 to 7
        // starts a search that gives 5, and changing 5 to 4 leaves 3.
        if (!isMin(key, old))
            lowerTo(key, value);
        else if (compareValues(value, old) <= 0)
            this->map.update(key, value);
        else
            searchAgain(key);
    }

    // The key must already be in the result, as `at()` reads its stored minimum.
    bool isMin(const K& key, const V& value) const { return compareValues(value, this->map.at(key)) <= 0; }

    void lowerTo(const K& key, const V& value) {
        const std::optional<V> min = this->map.TryGetValue(key);
        if (!min || compareValues(value, *min) < 0)
            this->map.upsert(key, value);
    }

    void searchAgain(const K& key) {
        // No minimum means that none of the maps holds the key any longer, so it leaves the result
        // too.
        if (std::optional<V> min = TryGetMinValue(key))
            this->map.update(key, std::move(*min));
        else
            this->map.remove(key);
    }

    std::optional<V> TryGetMinValue(const K& key) const {
        std::optional<V> min;
        for (const MapPtr<K, V>& source : maps) {
            std::optional<V> value = source->TryGetValue(key);
            if (value && (!min || compareValues(*value, *min) < 0))
                min = std::move(value);
        }
        return min;
    }

    std::vector<MapPtr<K, V>> maps;
};

}  // namespace ZuEngine
