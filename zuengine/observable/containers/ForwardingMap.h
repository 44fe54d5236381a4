/*
 * Lets a class present itself as a map while another map, held as a member, does the storing.
 * Reads, event access and unregister() go straight to that member, and a derived class such as
 * KeyedSet changes the content by writing to it.
 */
#pragma once

#include "zuengine/observable/containers/MutableMap.h"

#include <optional>
#include <utility>

namespace ZuEngine {

/// The base of maps that keep their content in a private writable map and show its reads and events as their own.
template <class K, class V, class Shown = Map<K, V>>
class ForwardingMap : public Shown {
public:
    // Listeners attach to the inner map's events, so a write to it needs no second announcement
    // here.
    const Event<K, V>& onAdded() const final { return map.onAdded(); }
    const Event<K, V>& onRemoved() const final { return map.onRemoved(); }
    const Event<K, V, V>& onUpdated() const final { return map.onUpdated(); }
    void unregister() override { map.unregister(); }

    int Count() const final { return map.Count(); }
    bool ContainsKey(const K& key) const final { return map.ContainsKey(key); }
    std::optional<V> TryGetValue(const K& key) const final { return map.TryGetValue(key); }
    V at(const K& key) const override { return map.at(key); }

    Enumerable<std::pair<K, V>> entries() const final { return map.entries(); }
    Enumerable<K> Keys() const override { return map.Keys(); }
    Enumerable<V> Values() const override { return map.Values(); }

    SeqPtr<V> values() override { return map.values(); }
    SeqPtr<K> keys() override { return map.keys(); }
    SeqPtr<ImmutablePair<K, V>> pairs() override { return map.pairs(); }

protected:
    using Shown::Shown;

    // Built after the Shown base but before the derived class's members, so PartOf receives a
    // reference to an owner still under construction.
    MutableMap<K, V> map{PartOf{*this}};
};

}  // namespace ZuEngine
