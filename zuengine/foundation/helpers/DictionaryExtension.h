#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/foundation/core/SlotSet.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/foundation/pools/ListPool.h"

#include <concepts>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

/// Operations over dictionaries. Where order shows, it is the dictionary's own.
namespace ZuEngine::DictionaryExtension {

/// An argument that is converted to the dictionary's key or value type instead of deciding it.
template <class T>
using As = std::type_identity_t<T>;

/// A live, read-only view of a dictionary, which must outlive it.
template <class K, class V>
class DictionaryWrapper {
public:
    explicit DictionaryWrapper(const SlotDictionary<K, V>& dictionary) : dictionary(&dictionary) {}
    explicit DictionaryWrapper(SlotDictionary<K, V>&&) = delete;

    int Count() const { return static_cast<int>(dictionary->size()); }
    bool ContainsKey(const K& key) const { return dictionary->contains(key); }
    /// Null if the key is absent.
    const V* TryGetValue(const K& key) const { return dictionary->find(key); }
    const V& operator[](const K& key) const { return dictionary->at(key); }

    auto Keys() const { return dictionary->keys(); }
    auto Values() const { return dictionary->values(); }
    auto begin() const { return dictionary->begin(); }
    auto end() const { return dictionary->end(); }

private:
    const SlotDictionary<K, V>* dictionary;
};

template <class K, class V>
DictionaryWrapper<K, V> asReadOnly(const SlotDictionary<K, V>& dictionary) {
    return DictionaryWrapper<K, V>(dictionary);
}

// Reading

/// For a SlotDictionary or anything with `TryGetValue`, such as an observable map. The default is a value, or a
/// function that is called only if the key is missing.
template <class Dictionary, class Key, class Default>
auto getOrElse(const Dictionary& dict, const Key& key, Default&& defaultValue) {
    const auto found = [&] {
        if constexpr (requires { dict.TryGetValue(key); })
            return dict.TryGetValue(key);
        else
            return dict.find(key);
    }();
    using V = std::remove_cvref_t<decltype(*found)>;
    if (found)
        return V(*found);
    if constexpr (std::is_invocable_r_v<V, Default>)
        return V(defaultValue());
    else
        return V(std::forward<Default>(defaultValue));
}

/// The first key that holds the value.
template <class K, class V>
std::optional<K> keyOf(const SlotDictionary<K, V>& dict, const As<V>& value) {
    for (const auto& [key, stored] : dict)
        if (areEqual(stored, value))
            return key;
    return std::nullopt;
}

/// Fills a list that the caller reuses, and which should come in empty.
template <class K1, class K2, class V>
void flattenValuesNonAlloc(const SlotDictionary<K1, SlotDictionary<K2, V>>& dict, std::vector<V>& list) {
    if (!list.empty()) {
        LogUtil::logError("Error: Expected empty collection buffer");
        list.clear();
    }
    for (const auto& inner : dict.values())
        for (const V& value : inner.values())
            list.push_back(value);
}

template <class K1, class K2, class V>
std::vector<V> flattenValues(const SlotDictionary<K1, SlotDictionary<K2, V>>& dict) {
    std::vector<V> list;
    flattenValuesNonAlloc(dict, list);
    return list;
}

template <class K, class V, std::predicate<const K&> Predicate>
std::vector<V> flattenWithFilter(const SlotDictionary<K, std::vector<V>>& dict, Predicate keyFilter) {
    std::vector<V> result;
    for (const auto& [key, list] : dict)
        if (keyFilter(key))
            result.insert(result.end(), list.begin(), list.end());
    return result;
}

// Changing

/// An existing entry is left as it is.
template <class K, class V>
void ensureKey(SlotDictionary<K, V>& dict, As<K> key, As<V> defaultValue = {}) {
    dict.tryAdd(std::move(key), std::move(defaultValue));
}

template <class K, class V>
void listAppend(SlotDictionary<K, std::vector<V>>& dict, const As<K>& key, As<V> value) {
    dict[key].push_back(std::move(value));
}

template <class K, class V, std::ranges::input_range Sequence>
requires(!std::convertible_to<Sequence, V>) void listAppend(SlotDictionary<K, std::vector<V>>& dict, const As<K>& key,
                                                            Sequence&& values) {
    std::vector<V> added;  // the sequence may be one of the dictionary's own lists
    for (const auto& value : values)
        added.push_back(value);
    std::ranges::move(added, std::back_inserter(dict[key]));
}

template <class K, class V>
void setInsert(SlotDictionary<K, SlotSet<V>>& dict, const As<K>& key, As<V> value) {
    dict[key].add(std::move(value));
}

/// Stores every entry of `dict2` in `dict1`, over any that is there.
template <class K, class V>
void upsertRange(SlotDictionary<K, V>& dict1, const SlotDictionary<K, V>& dict2) {
    if (&dict1 != &dict2)
        for (const auto& [key, value] : dict2)
            dict1.set(key, value);
}

/// Replaces each value by `action` of it. Keys that the action adds are not visited.
template <class K, class V, class Action>
void forLoopSetValue(SlotDictionary<K, V>& dict, Action action) {
    std::vector<K> keys = ListPool<K>::Claim();
    std::ranges::copy(dict.keys(), std::back_inserter(keys));
    for (const K& key : keys)
        dict.set(key, action(V(dict.at(key))));
    ListPoolExtension::Recycle(keys);
}

}  // namespace ZuEngine::DictionaryExtension
