#pragma once

#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/foundation/core/Equality.h"
#include "zuengine/observable/containers/MutableSeq.h"

#include <algorithm>
#include <utility>
#include <vector>

// The three observable lists of a MutableMap. Each finds the slot of a change only when its turn has come, because the
// listeners of the list before it may have changed the map.
namespace ZuEngine::Detail {

template <class K, class V>
struct KeysMirror {
    explicit KeysMirror(PartOf owner) : seq(owner) {}

    void add(const K& key, const V&) { seq.add(key); }
    void remove(const K& key, const V&) { seq.remove(key); }
    void update(const K&, const V&, const V&) {}

    MutableSeq<K> seq;
};

/// Equal values are interchangeable: a change takes the first slot that holds one.
template <class K, class V, bool comparable = hasEquality<V>>
struct ValuesMirror {
    explicit ValuesMirror(PartOf owner) : seq(owner) {}

    void add(const K&, const V& value) { seq.add(value); }
    void remove(const K&, const V& old) { seq.remove(old); }
    void update(const K&, const V& value, const V& old) { seq.update(seq.indexOf(old), value); }

    MutableSeq<V> seq;
};

/// Values that cannot be compared are found again by the key that they came with.
template <class K, class V>
struct ValuesMirror<K, V, false> {
    explicit ValuesMirror(PartOf owner) : seq(owner) {}

    void add(const K& key, const V& value) {
        slotKeys.push_back(key);
        seq.add(value);
    }
    void remove(const K& key, const V&) {
        const int slot = slotOf(key);
        slotKeys.erase(slotKeys.begin() + slot);
        seq.removeAt(slot);
    }
    void update(const K& key, const V& value, const V&) { seq.update(slotOf(key), value); }

    int slotOf(const K& key) const {
        const auto found = std::ranges::find_if(slotKeys, [&](const K& listed) { return areEqual(listed, key); });
        if (found == slotKeys.end())
            ObservableFailure::valueNotInList();
        return static_cast<int>(found - slotKeys.begin());
    }

    MutableSeq<V> seq;
    std::vector<K> slotKeys;
};

/// Pairs are values, so one that a listener keeps, or gets late, still shows its own entry.
template <class K, class V>
struct PairsMirror {
    explicit PairsMirror(PartOf owner) : seq(owner) {}

    void add(const K& key, const V& value) { seq.add({key, value}); }
    void remove(const K& key, const V& old) { seq.removeAt(slotOf(key, old)); }
    void update(const K& key, const V& value, const V& old) { seq.update(slotOf(key, old), {key, value}); }

    int slotOf(const K& key, const V& value) const {
        return seq.indexWhere([&](const ImmutablePair<K, V>& pair) {
            return areEqual(pair.a(), key) && (!hasEquality<V> || areEqual(pair.b(), value));
        });
    }

    MutableSeq<ImmutablePair<K, V>> seq;
};

}  // namespace ZuEngine::Detail
