/*
 * Forwards lookups to one of two maps and passes on the announcements of both. A lookup asks the
 * first map whether it has the key and then reads from the map chosen, while counts and entries
 * combine the two as they stand. The joined list of values is created on demand and serves both
 * `values()` and `Values()`.
 */
#pragma once

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/ConcatenatedSeq.h"
#include "zuengine/observable/views/ReferencedSeq.h"

#include <memory>
#include <optional>
#include <utility>

namespace ZuEngine {

/// Two maps with different keys as one. It stores nothing, and has no lists of keys or pairs. A key that both hold
/// reads as the first map's, but is counted and walked twice.
template <class K, class V>
class MergedMap final : public AnnouncingView<Map<K, V>> {
public:
    using Entry = std::pair<K, V>;

    static MapPtr<K, V> create(MapPtr<K, V> first, MapPtr<K, V> second) {
        return std::make_shared<MergedMap>(std::move(first), std::move(second));
    }

    MergedMap(MapPtr<K, V> first, MapPtr<K, V> second) : m1(std::move(first)), m2(std::move(second)) {
        // The members are checked here, as the parameters are null after the moves.
        this->repeat(requireSource(m1));
        this->repeat(requireSource(m2));
    }

    int Count() const override { return m1->Count() + m2->Count(); }
    bool ContainsKey(const K& key) const override { return holderOf(key).ContainsKey(key); }
    std::optional<V> TryGetValue(const K& key) const override { return holderOf(key).TryGetValue(key); }
    V at(const K& key) const override { return holderOf(key).at(key); }

    Enumerable<Entry> entries() const override { return m1->entries().followedBy(m2->entries()); }
    Enumerable<K> Keys() const override { notSupported(); }
    Enumerable<V> Values() const override { return Enumerable<V>::over(joinedValues()); }

    SeqPtr<V> values() override { return joinedValues(); }
    SeqPtr<K> keys() override { notSupported(); }
    SeqPtr<ImmutablePair<K, V>> pairs() override { notSupported(); }

private:
    // A key that neither map holds goes to the second one, whose own methods then decide what a
    // miss gives.
    const Map<K, V>& holderOf(const K& key) const { return m1->ContainsKey(key) ? *m1 : *m2; }

    SeqPtr<V> joinedValues() const {
        return lazyValues.get(*this, [this] { return m1->values() | join(m2->values()); });
    }

    [[noreturn]] static void notSupported() {
        throw NotSupportedException("Currently not supported, can be implemented if required.");
    }

    MapPtr<K, V> m1;
    MapPtr<K, V> m2;
    // Mutable because the const `Values()` may be the first to ask for the joined list.
    mutable LazyReferencedSeq<V> lazyValues;
};

}  // namespace ZuEngine
