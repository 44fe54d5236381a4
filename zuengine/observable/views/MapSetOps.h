/*
 * Each view here stores its visible entries and follows two collections, so a change on either
 * side can show or hide an entry. Handlers for one side consult the present state of the other
 * before they edit the stored map. Two views restrict a map, by its keys or by its values, and one
 * fills the gaps of a map from another. The operators at the end build these views and accept
 * either a live collection or a plain range as the second operand.
 */
#pragma once

// Maps that are restricted or completed by a second live collection. A plain range in its place is copied.

#include "zuengine/foundation/core/SlotSet.h"
#include "zuengine/observable/containers/ObservableSet.h"
#include "zuengine/observable/views/MapMutation.h"

#include <concepts>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace ZuEngine {

/// The entries of a map whose key a set contains, or those whose key it lacks.
template <class K, class V, bool keepsListed>
class KeyRestrictedMap final : public MapMutation<K, V> {
public:
    KeyRestrictedMap(MapPtr<K, V> source, SetPtr<K> keySet) : origCol(std::move(source)), listed(std::move(keySet)) {
        requireSource(listed);
        // A key on the wrong side of the set is skipped without a removal, because the set's own
        // handlers below take keys out when membership changes.
        const auto written = [this](const K& key, const V& value, const auto&...) {
            if (listed->contains(key) == keepsListed)
                this->map.upsert(key, value);
        };
        for (const auto& [key, value] : *origCol)
            written(key, value);
        this->follow(
            *origCol, written, [this](const K& key, const V&) { setShown(key, false); }, written);
        // A newly listed key appears in an intersection and disappears from an exclusion; a key
        // that leaves the set does the opposite. One flag therefore serves both kinds.
        this->follow(
            *listed, [this](int, const K& key) { setShown(key, keepsListed); },
            [this](int, const K& key) { setShown(key, !keepsListed); },
            [this](int, const K& key, const K& old) {
                if (areEqual(key, old))
                    return;
                // The key to hide goes first, then the key to show. If the set replaces 1 with 2,
                // an intersection drops 1 and then shows 2, while an exclusion drops 2 and then
                // brings back 1.
                setShown(keepsListed ? old : key, false);
                setShown(keepsListed ? key : old, true);
            });
    }

private:
    void setShown(const K& key, bool shown) {
        // The set may list keys that the source lacks. Such a key yields no value, so it takes the
        // removal branch, which does nothing if the key is not shown.
        if (std::optional<V> value = shown ? origCol->TryGetValue(key) : std::nullopt)
            this->map.upsert(key, std::move(*value));
        else if (this->map.ContainsKey(key))
            this->map.remove(key);
    }

    MapPtr<K, V> origCol;
    SetPtr<K> listed;
};

// For a source with keys 1 and 2 and a set holding 2, this shows key 2 and ExcludeMap shows key 1.
template <class K, class V>
using IntersectMap = KeyRestrictedMap<K, V, true>;
template <class K, class V>
using ExcludeMap = KeyRestrictedMap<K, V, false>;

/// The entries of a map whose value a set contains. A change of the set touches only the keys that hold that value.
template <class K, class V>
class ValueIntersectMap final : public MapMutation<K, V> {
public:
    // No pointer to the source is stored: inverseMap already tells which keys hold a value when
    // the set changes.
    ValueIntersectMap(Map<K, V>& source, SetPtr<V> valueSet) : listed(std::move(valueSet)) {
        requireSource(listed);
        for (const auto& [key, value] : source)
            enter(key, value);
        this->follow(
            source, [this](const K& key, const V& value) { enter(key, value); },
            [this](const K& key, const V& old) { leave(key, old); },
            [this](const K& key, const V& value, const V& old) {
                // The key must leave its old value's holders before it enters the new one's, or a
                // later change of the set would still find it under the old value. With an equal
                // value it stays in place and is merely written again.
                if (!areEqual(value, old))
                    leave(key, old);
                enter(key, value);
            });
        this->follow(
            *listed, [this](int, const V& value) { showHolders(value); },
            [this](int, const V& old) { hideHolders(old); },
            [this](int, const V& value, const V& old) {
                if (!areEqual(value, old))
                    hideHolders(old);
                showHolders(value);
            });
    }

private:
    void enter(const K& key, const V& value) {
        // Recorded even when the value is not listed, so that showHolders can find the key once
        // the set gains the value.
        inverseMap[value].add(key);
        if (listed->contains(value))
            this->map.upsert(key, value);
    }

    void leave(const K& key, const V& old) {
        SlotSet<K>& holders = inverseMap[old];
        holders.remove(key);
        // Dropping empty holder sets keeps the index to values in use. The reference `holders` is
        // dead after the erase.
        if (holders.empty())
            inverseMap.erase(old);
        hide(key);
    }

    void showHolders(const V& value) {
        // Listing a value may reveal several entries: with a and b both holding 7, adding 7 to the
        // set shows both.
        for (const K& key : holdersOf(value))
            this->map.upsert(key, value);
    }

    void hideHolders(const V& value) {
        for (const K& key : holdersOf(value))
            hide(key);
    }

    void hide(const K& key) {
        // Many entries of the source are not shown, so a key may arrive here that has nothing to
        // remove.
        if (this->map.ContainsKey(key))
            this->map.remove(key);
    }

    /// A copy, as listeners may change the source during the walk.
    SlotSet<K> holdersOf(const V& value) const {
        const auto found = inverseMap.find(value);
        return found == inverseMap.end() ? SlotSet<K>() : found->second;
    }

    SetPtr<V> listed;
    std::unordered_map<V, SlotSet<K>, Hash<V>, Equality<V>> inverseMap;  // of every entry, shown or not
};

/// The entries of a child map, and those of a fallback for the keys that the child lacks.
template <class K, class V>
class FallBackMap final : public MapMutation<K, V> {
public:
    FallBackMap(MapPtr<K, V> childMap, MapPtr<K, V> fallbackMap)
        : child(std::move(childMap)), fallback(std::move(fallbackMap)) {
        // Overwrites whatever is shown, since the key may so far have shown the fallback's value.
        const auto childWritten = [this](const K& key, const V& value, const auto&...) {
            this->map.upsert(key, value);
        };
        // The test asks the child rather than the shown map, which also holds fallback entries
        // that must still take updates.
        const auto fallbackWritten = [this](const K& key, const V& value, const auto&...) {
            if (!child->ContainsKey(key))
                this->map.upsert(key, value);
        };
        const auto removed = [this](const K& key, const V&) { handleOnRemoved(key); };

        // The child's entries go in first; the fallback then adds the keys that the child lacks.
        this->map.addRange(*child);
        for (const auto& [key, value] : requireSource(fallback))
            fallbackWritten(key, value);
        this->follow(*child, childWritten, removed, childWritten);
        this->follow(*fallback, fallbackWritten, removed, fallbackWritten);
    }

private:
    // Serves removals from both maps. With 1:a in the child and 1:b in the fallback, losing the
    // child's entry shows b, while losing the fallback's entry changes nothing as long as the
    // child has the key.
    void handleOnRemoved(const K& key) {
        if (child->ContainsKey(key))
            return;
        if (std::optional<V> value = fallback->TryGetValue(key))
            this->map.upsert(key, std::move(*value));
        else if (this->map.ContainsKey(key))
            this->map.remove(key);
    }

    MapPtr<K, V> child;
    MapPtr<K, V> fallback;
};

namespace Detail {

/// `given` itself if it is a live collection of the wanted kind, and else a `Copy` of its content.
template <class Copy, class Given>
std::shared_ptr<typename Copy::Interface> liveOrCopied(const Given& given) {
    // Decided at compile time from the argument's type. A copied range is private to the view
    // being built, so each use of the operator makes its own copy, and later changes to the range
    // given have no effect.
    if constexpr (std::convertible_to<Given, std::shared_ptr<typename Copy::Interface>>)
        return given;
    else
        return Copy::create(given);
}

}  // namespace Detail

/// `source | intersect(keys)`
template <class Keys>
auto intersect(Keys keys) {
    return ViewOperator{[keys]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<K, V> {
        return std::make_shared<IntersectMap<K, V>>(source, Detail::liveOrCopied<ObservableSet<K>>(keys));
    }};
}

/// `source | exclude(keys)`
template <class Keys>
auto exclude(Keys excludeKeys) {
    return ViewOperator{[excludeKeys]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<K, V> {
        return std::make_shared<ExcludeMap<K, V>>(source, Detail::liveOrCopied<ObservableSet<K>>(excludeKeys));
    }};
}

/// `source | intersectValues(values)`
template <class Values>
auto intersectValues(Values values) {
    return ViewOperator{[values]<class K, class V>(const MapPtr<K, V>& source) -> MapPtr<K, V> {
        return std::make_shared<ValueIntersectMap<K, V>>(*source, Detail::liveOrCopied<ObservableSet<V>>(values));
    }};
}

/// `child | fallbackTo(fallback)`
template <class Fallback>
auto fallbackTo(Fallback fallback) {
    return ViewOperator{[fallback]<class K, class V>(const MapPtr<K, V>& child) -> MapPtr<K, V> {
        return std::make_shared<FallBackMap<K, V>>(child, Detail::liveOrCopied<MutableMap<K, V>>(fallback));
    }};
}

}  // namespace ZuEngine
