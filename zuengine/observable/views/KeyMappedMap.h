/*
 * Shows a map under translated keys while the source keeps the entries. Keys going out, in
 * announcements, enumerations and the key and pair lists, pass through keyMap; keys coming in with
 * a lookup pass through inverseKeyMap before they reach the source. The count, the values and the
 * value list are taken from the source as they are.
 */
#pragma once

#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zuengine/observable/views/ReferencedSeq.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ZuEngine {

/// The entries of a map under other keys. It stores nothing: lookups translate the key back.
template <class From, class K, class V>
class KeyMappedMap final : public AnnouncingView<Map<K, V>> {
public:
    using Entry = std::pair<K, V>;

    /// The two functions must be each other's inverse.
    KeyMappedMap(MapPtr<From, V> source, std::function<K(const From&)> fn, std::function<From(const K&)> inverseFn)
        : origCol(std::move(source)), keyMap(std::move(fn)), inverseKeyMap(std::move(inverseFn)) {
        this->follow(
            *origCol, [this](const From& key, const V& value) { this->events.onAdd(keyMap(key), value); },
            [this](const From& key, const V& old) { this->events.onRemove(keyMap(key), old); },
            [this](const From& key, const V& value, const V& old) { this->events.onUpdate(keyMap(key), value, old); });
    }

    int Count() const override { return origCol->Count(); }
    // With a keyMap that adds 100 and an inverse that subtracts it, source key 5 is announced as
    // 105, and a lookup of 105 asks the source for 5. Were the two not inverse, a key taken from
    // an enumeration could fail to be found here.
    bool ContainsKey(const K& key) const override { return origCol->ContainsKey(inverseKeyMap(key)); }
    std::optional<V> TryGetValue(const K& key) const override { return origCol->TryGetValue(inverseKeyMap(key)); }
    V at(const K& key) const override { return origCol->at(inverseKeyMap(key)); }

    Enumerable<Entry> entries() const override {
        // keyMap is captured by copy, so the projection does not reach back into this view.
        return origCol->entries().template select<Entry>(
            [keyMap = keyMap](const std::pair<From, V>& entry) { return Entry(keyMap(entry.first), entry.second); });
    }
    Enumerable<K> Keys() const override { return Enumerable<K>::over(mappedKeys()); }
    Enumerable<V> Values() const override { return origCol->Values(); }

    SeqPtr<V> values() override { return origCol->values(); }
    SeqPtr<K> keys() override { return mappedKeys(); }
    SeqPtr<ImmutablePair<K, V>> pairs() override {
        return lazyPairs.get(*this, [this] {
            return origCol->pairs() | map([keyMap = keyMap](const ImmutablePair<From, V>& pair) {
                       return ImmutablePair<K, V>(keyMap(pair.a()), pair.b());
                   });
        });
    }

private:
    SeqPtr<K> mappedKeys() const {
        // Keys() and keys() both end here and share one mapped list, derived from the source's
        // live keys.
        return lazyKeys.get(*this, [this] { return origCol->keys() | map(keyMap); });
    }

    MapPtr<From, V> origCol;
    std::function<K(const From&)> keyMap;
    std::function<From(const K&)> inverseKeyMap;
    // Mutable because the const Keys() reaches it through mappedKeys().
    mutable LazyReferencedSeq<K> lazyKeys;
    LazyReferencedSeq<ImmutablePair<K, V>> lazyPairs;
};

/// `source | mapKey(fn, inverseFn)`
template <class KeyFn, class InverseFn>
auto mapKey(KeyFn fn, InverseFn inverseFn) {
    return ViewOperator{[fn, inverseFn]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<ResultOf<KeyFn, K>, V> {
        return std::make_shared<KeyMappedMap<K, ResultOf<KeyFn, K>, V>>(source, fn, inverseFn);
    }};
}

}  // namespace ZuEngine
