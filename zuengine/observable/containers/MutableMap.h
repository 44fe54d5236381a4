#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/observable/containers/MapMirrors.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/ObservableEvents.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace ZuEngine {

/// The writable observable dictionary, walked in the slot order of SlotDictionary. A change goes to the dictionary,
/// then to the lists `keys`, `values` and `pairs` where they exist, and then to the map's listeners. Every change is
/// announced, also that to an equal value; bulk changes are made and announced one entry at a time.
template <class K, class V>
class MutableMap final : public Announcing<Map<K, V>> {
public:
    using Entry = std::pair<K, V>;

    MutableMap() = default;
    explicit MutableMap(PartOf owner) : Announcing<Map<K, V>>(owner) {}

    static std::shared_ptr<MutableMap> create() { return std::make_shared<MutableMap>(); }

    template <class Range = std::initializer_list<Entry>>
    static std::shared_ptr<MutableMap> create(Range&& init) {
        auto map = create();
        map->addRange(init);
        return map;
    }

    // Reading

    int Count() const override { return static_cast<int>(dict.size()); }
    bool ContainsKey(const K& key) const override { return dict.contains(key); }
    V at(const K& key) const override { return dict.at(key); }

    std::optional<V> TryGetValue(const K& key) const override {
        const V* value = dict.find(key);
        return value ? std::optional<V>(std::in_place, *value) : std::nullopt;
    }

    Enumerable<Entry> entries() const override { return Enumerable<Entry>::over(this->share(dict)); }
    Enumerable<K> Keys() const override {
        return Enumerable<K>::over(this->share(dict), [](const auto& entry) { return entry.first; });
    }
    Enumerable<V> Values() const override {
        return Enumerable<V>::over(this->share(dict), [](const auto& entry) { return entry.second; });
    }

    SeqPtr<V> values() override { return handOut(valuesMirror); }
    SeqPtr<K> keys() override { return handOut(keysMirror); }
    SeqPtr<ImmutablePair<K, V>> pairs() override { return handOut(pairsMirror); }

    // Changing one entry

    /// Fails on a present key.
    void add(K key, V value) {
        dict.add(key, value);
        const auto alive = this->pin();
        forEachMirror([&](auto& mirror) { mirror.add(key, value); });
        this->events.onAdd(key, value);
    }

    /// Fails on an absent key.
    void remove(K key) {
        const V old = dict.at(key);
        dict.remove(key);
        const auto alive = this->pin();
        forEachMirror([&](auto& mirror) { mirror.remove(key, old); });
        this->events.onRemove(key, old);
    }

    /// Fails on an absent key.
    void update(K key, V value) {
        const V old = dict.at(key);
        dict.set(key, value);
        const auto alive = this->pin();
        forEachMirror([&](auto& mirror) { mirror.update(key, value, old); });
        this->events.onUpdate(key, value, old);
    }

    void upsert(K key, V value) {
        if (dict.contains(key))
            update(std::move(key), std::move(value));
        else
            add(std::move(key), std::move(value));
    }

    // Changing many

    template <class Range = std::initializer_list<Entry>>
    void addRange(Range&& added) {
        const auto alive = this->pin();
        for (auto&& [key, value] : added)
            add(key, value);
    }

    template <class Range = std::initializer_list<Entry>>
    void upsertRange(Range&& written) {
        const auto alive = this->pin();
        for (auto&& [key, value] : written)
            upsert(key, value);
    }

    /// Removes the keys that are present at the call.
    void clear() {
        const auto alive = this->pin();
        for (const K& key : Keys().toList())
            remove(key);
    }

private:
    template <class Mirror>
    auto handOut(std::unique_ptr<Mirror>& mirror) {
        if (!mirror) {
            mirror = std::make_unique<Mirror>(PartOf{*this});
            for (const auto& [key, value] : dict)
                mirror->add(key, value);
        }
        return this->share(mirror->seq);
    }

    template <class Change>
    void forEachMirror(Change change) {
        // A list that a listener asks for in mid-change already shows the change, and must not get it again.
        auto* const valueList = valuesMirror.get();
        auto* const pairList = pairsMirror.get();
        if (keysMirror)
            change(*keysMirror);
        if (valueList)
            change(*valueList);
        if (pairList)
            change(*pairList);
    }

    SlotDictionary<K, V> dict;
    std::unique_ptr<Detail::KeysMirror<K, V>> keysMirror;
    std::unique_ptr<Detail::ValuesMirror<K, V>> valuesMirror;
    std::unique_ptr<Detail::PairsMirror<K, V>> pairsMirror;
};

}  // namespace ZuEngine
