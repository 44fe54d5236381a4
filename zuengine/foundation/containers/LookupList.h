#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/foundation/helpers/ListExtension.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

namespace ZuEngine {

/// A list whose items are also found by a key derived from each. No two items share a key, and items are matched by
/// key, not by identity. A refused change changes nothing.
template <class TKey, class TValue>
class LookupList {
public:
    using Iterator = PositionIterator<LookupList, TValue>;

    explicit LookupList(std::function<TKey(const TValue&)> keySelector, int capacity = 0)
        : keySelector(std::move(keySelector)) {
        if (capacity < 0)
            throw ArgumentOutOfRangeException("capacity");
        list.reserve(capacity);
    }

    // As a list

    int Count() const { return countOf(list); }
    bool IsReadOnly() const { return false; }

    const TValue& operator[](int index) const {
        requireIndex(index, Count());
        return list[index];
    }

    int IndexOf(const TValue& item) const { return TryGetIndex(keySelector(item)).value_or(-1); }
    bool Contains(const TValue& item) const { return ContainsKey(keySelector(item)); }
    void CopyTo(std::span<TValue> array, int arrayIndex) const { ListExtension::copyTo(list, array, arrayIndex); }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }

    // As a dictionary

    bool ContainsKey(const TKey& key) const { return indices.contains(key); }
    /// Fails for an absent key.
    const TValue& lookup(const TKey& key) const { return list[indices.at(key)]; }

    /// Null for an absent key.
    const TValue* TryGetValue(const TKey& key) const {
        const int* index = indices.find(key);
        return index ? &list[*index] : nullptr;
    }

    std::optional<int> TryGetIndex(const TKey& key) const {
        const int* index = indices.find(key);
        return index ? std::optional(*index) : std::nullopt;
    }

    const std::vector<TValue>& Values() const { return list; }
    /// The keys, and the pairs of key and item, come in the order of the index, which need not be that of the list.
    auto Keys() const { return indices.keys(); }
    auto pairs() const {
        return indices |
               std::views::transform([this](const auto& entry) { return std::pair(entry.first, list[entry.second]); });
    }

    // Changing

    void Add(TValue item) { Insert(Count(), std::move(item)); }

    void Insert(int index, TValue item) {
        requireIndex(index, Count() + 1);
        indices.add(keySelector(item), index);
        list.insert(list.begin() + index, std::move(item));
        UpdateAllIndex(index + 1);
    }

    void set(int index, TValue value) {
        const TKey oldKey = keySelector((*this)[index]);
        if (TKey newKey = keySelector(value); !areEqual(newKey, oldKey)) {
            if (ContainsKey(newKey))
                throw DuplicateKeyException();
            removeKey(oldKey);
            indices.add(std::move(newKey), index);
        }
        list[index] = std::move(value);
        ++changes;
    }

    void RemoveAt(int index) {
        removeKey(keySelector((*this)[index]));
        eraseAt(index);
    }

    bool Remove(const TValue& item) {
        const std::optional<int> index = indices.take(keySelector(item));
        if (index)
            eraseAt(*index);
        return index.has_value();
    }

    /// Asks the selector once about each item, in order, and returns the number removed.
    template <std::predicate<const TValue&> Selector>
    int RemoveAll(Selector selector) {
        // Everything is asked first, so that a selector that fails leaves list and index in step.
        const std::vector<bool> doomed =
            ListExtension::map(list, [&](const TValue& item) -> bool { return selector(item); });
        int kept = 0;
        for (int index = 0; index < Count(); ++index) {
            if (doomed[index])
                removeKey(keySelector(list[index]));
            else if (const int target = kept++; target != index)
                list[target] = std::move(list[index]);
        }
        const int removed = Count() - kept;
        if (removed > 0) {
            list.erase(list.begin() + kept, list.end());
            UpdateAllIndex(ListExtension::indexOf(doomed, true));
        }
        return removed;
    }

    void Clear() {
        list.clear();
        indices.clear();
        ++changes;
    }

private:
    friend Iterator;
    std::size_t version() const { return changes; }

    static void requireIndex(int index, int limit) {
        if (index < 0 || index >= limit)
            throw ArgumentOutOfRangeException("index");
    }

    /// A key can only be missing if an item's key was changed behind the list's back.
    void removeKey(const TKey& key) {
        if (!indices.remove(key))
            LogUtil::logError(formatText("LookupList indices table unable to remove an existing key: {0}", key));
    }

    void eraseAt(int index) {
        list.erase(list.begin() + index);
        UpdateAllIndex(index);
    }

    void UpdateAllIndex(int start) {
        ++changes;
        for (int index = start; index < Count(); ++index)
            indices.set(keySelector(list[index]), index);
    }

    SlotDictionary<TKey, int> indices;
    std::vector<TValue> list;
    std::function<TKey(const TValue&)> keySelector;
    std::size_t changes = 0;
};

}  // namespace ZuEngine
