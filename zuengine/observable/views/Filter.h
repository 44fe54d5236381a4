#pragma once

#include "zuengine/observable/views/MapMutation.h"
#include "zuengine/observable/views/SeqMutation.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ZuEngine {

/// The elements of a list that pass a filter, in the list's order. The filter sees an element when it is added or
/// updated, and at no other time.
template <class T>
class FilteredSeq final : public SeqMutation<T> {
public:
    FilteredSeq(Seq<T>& source, Predicate<T> filter) : filter(std::move(filter)) {
        for (int index = 0; index < source.Count(); ++index)
            handleOnAdded(index, source[index]);
        this->follow(
            source, [this](int index, const T& value) { handleOnAdded(index, value); },
            [this](int index, const T&) { handleOnRemoved(index); },
            [this](int index, const T& value, const T&) { handleOnUpdated(index, value); });
    }

private:
    void handleOnAdded(int index, const T& value) {
        const bool passes = filter(value);
        const int position = index == sourceCount() ? this->seq.Count() : getRealIndex(index);
        filterResults.insert(filterResults.begin() + index, passes);
        if (passes)
            this->seq.insert(position, value);
    }

    void handleOnRemoved(int index) {
        const int position = getRealIndex(index);
        const bool passed = filterResults[index];
        filterResults.erase(filterResults.begin() + index);
        if (passed)
            this->seq.removeAt(position);
    }

    void handleOnUpdated(int index, const T& value) {
        const bool passes = filter(value);
        const int position = getRealIndex(index);
        const bool passed = std::exchange(filterResults[index], passes);
        if (passed && passes)
            this->seq.update(position, value);
        else if (passed)
            this->seq.removeAt(position);
        else if (passes)
            this->seq.insert(position, value);
    }

    /// The position here of a position in the source. It fails on the stale index that a nested change can deliver.
    int getRealIndex(int sourceIndex) const {
        if (sourceIndex < 0 || sourceIndex >= sourceCount())
            ObservableFailure::indexOutOfRange(sourceIndex, sourceCount());
        return static_cast<int>(std::count(filterResults.begin(), filterResults.begin() + sourceIndex, true));
    }

    int sourceCount() const { return static_cast<int>(filterResults.size()); }

    Predicate<T> filter;
    std::vector<char> filterResults;  // for each element of the source, whether it passed
};

/// The entries of a map whose value passed a filter when it was last added or updated.
template <class K, class V>
class FilteredMap final : public MapMutation<K, V> {
public:
    FilteredMap(Map<K, V>& source, Predicate<V> filter) : filter(std::move(filter)) {
        for (const auto& [key, value] : source)
            examine(key, value);
        this->follow(
            source, [this](const K& key, const V& value) { examine(key, value); },
            [this](const K& key, const V&) { drop(key); },
            [this](const K& key, const V& value, const V&) { examine(key, value); });
    }

private:
    void examine(const K& key, const V& value) {
        if (filter(value))
            this->map.upsert(key, value);
        else
            drop(key);
    }

    void drop(const K& key) {
        if (this->map.ContainsKey(key))
            this->map.remove(key);
    }

    Predicate<V> filter;
};

/// `source | filterBy(filter)`: the elements of a list that pass, or the entries of a map whose value does.
template <class Filter>
auto filterBy(Filter filter) {
    return ViewOperator{[filter]<class T>(const SeqPtr<T>& source) -> SeqPtr<T> {
                            return std::make_shared<FilteredSeq<T>>(*source, Predicate<T>(filter));
                        },
                        [filter]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<K, V> {
                            return std::make_shared<FilteredMap<K, V>>(*source, Predicate<V>(filter));
                        }};
}

}  // namespace ZuEngine
