/*
 * Stores chosen parts of a list or a map and keeps them in step with it. Each view reads its picks
 * once on construction and then follows the source with handlers that pass over changes which
 * cannot touch a pick. The others copy the announced value or read the source again, which works
 * because the source has changed before it announces. Picks by position must also allow for the
 * shifts that insertions and removals cause, while picks by key compare keys alone.
 */
#pragma once

// Live picks of chosen elements out of a list or a map.

#include "zuengine/foundation/core/SlotSet.h"
#include "zuengine/observable/views/MapMutation.h"
#include "zuengine/observable/views/SeqMutation.h"
#include "zuengine/observable/views/SingleSeqMutation.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ZuEngine {

/// The element at one position of a list; empty while the list is shorter.
template <class T>
class CherryPickedSeq final : public SingleSeqMutation<T> {
public:
    CherryPickedSeq(Seq<T>& source, int picked) {
        const auto reread = [this, &source, picked] {
            this->showOrUnset(picked < source.Count() ? std::optional<T>(std::in_place, source[picked]) : std::nullopt);
        };
        // Serves additions and removals alike. With position 2 picked, a change at 0, 1 or 2
        // alters what stands there, while one at 3 or later does not. `reread` is captured by copy
        // because the handlers outlive the constructor.
        const auto shifted = [reread, picked](int index, const T&) {
            if (index <= picked)
                reread();
        };
        reread();
        this->follow(source, shifted, shifted, [this, picked](int index, const T& value, const T&) {
            if (index == picked)
                this->singleSeq.setContent(value);
        });
    }
};

/// The value of one key of a map; empty while the map lacks it.
template <class K, class V>
class CherryPickedMap final : public SingleSeqMutation<V> {
public:
    CherryPickedMap(Map<K, V>& source, K pickedKey) : picked(std::move(pickedKey)) {
        this->showOrUnset(source.TryGetValue(picked));
        // The trailing pack lets one lambda serve additions, which pass a key and a value, and
        // updates, which pass the old value as well.
        const auto written = [this](const K& key, const V& value, const auto&...) {
            if (areEqual(key, picked))
                this->singleSeq.setContent(value);
        };
        const auto removed = [this](const K& key, const V&) {
            if (areEqual(key, picked))
                this->singleSeq.unSet();
        };
        this->follow(source, written, removed, written);
    }

private:
    K picked;
};

/// One slot for each of some positions of a list, holding the element there, or `T{}` past the list's end.
template <class T>
class CherryPickedManySeq final : public SeqMutation<T> {
public:
    CherryPickedManySeq(Seq<T>& source, std::vector<int> positions) : indices(std::move(positions)) {
        for (const int index : indices)
            this->seq.add(elementOrDefault(source, index));
        // The counts are those after the change. Removing position 1 of four elements leaves a
        // count of 3, so the range 1 to 3 still covers the vacated position 3, whose slot becomes
        // `T{}`. An insertion ends at the new last position.
        this->follow(
            source, [this, &source](int index, const T&) { reread(source, index, source.Count() - 1); },
            [this, &source](int index, const T&) { reread(source, index, source.Count()); },
            [this, &source](int index, const T&, const T&) { reread(source, index, index); });
    }

private:
    static T elementOrDefault(const Seq<T>& source, int index) { return index < source.Count() ? source[index] : T{}; }

    // Slots are overwritten but not added or removed here, so a slot keeps matching its entry in
    // `indices`, and a position listed twice fills two slots.
    void reread(const Seq<T>& source, int firstIndex, int lastIndex) {
        for (int slot = 0; slot < this->Count(); ++slot)
            if (indices[slot] >= firstIndex && indices[slot] <= lastIndex)
                this->seq.update(slot, elementOrDefault(source, indices[slot]));
    }

    std::vector<int> indices;
};

/// The entries of a map that have one of some distinct keys.
template <class K, class V>
class CherryPickedManyMap final : public MapMutation<K, V> {
public:
    CherryPickedManyMap(Map<K, V>& source, const std::vector<K>& keys) : picked(keys.begin(), keys.end()) {
        for (const K& key : keys)
            if (std::optional<V> value = source.TryGetValue(key))
                this->map.add(key, std::move(*value));
        // Serves additions and updates, hence `upsert`: a picked key may be new to the result or
        // already in it.
        const auto written = [this](const K& key, const V& value, const auto&...) {
            if (picked.contains(key))
                this->map.upsert(key, value);
        };
        const auto removed = [this](const K& key, const V&) {
            if (picked.contains(key))
                this->map.remove(key);
        };
        this->follow(source, written, removed, written);
    }

private:
    SlotSet<K> picked;
};

/// The matching element that is nearest to one end of a list. It searches only when that element leaves or stops
/// matching, and then from its position on, by `step`.
template <class T, int step>
class OutermostMatch final : public SingleSeqMutation<T> {
public:
    OutermostMatch(Seq<T>& source, Predicate<T> matches) : predicate(std::move(matches)) {
        search(source, step > 0 ? 0 : source.Count() - 1);
        this->follow(
            source,
            [this](int index, const T& value) {
                // The shown element moves up before `offer()` compares positions. With 3 shown, an
                // insertion at 3 moves it to 4, so the new element is nearer for step 1 and behind
                // for step -1. The value of `none`, -1, is below any index and stays as it is.
                if (index <= currentIndex)
                    ++currentIndex;
                offer(index, value);
            },
            [this, &source](int index, const T&) {
                if (index < currentIndex)
                    --currentIndex;
                else if (index == currentIndex)
                    searchOn(source);
            },
            [this, &source](int index, const T& value, const T&) {
                // An update of the shown element that still matches is taken over by `offer()`; a
                // search is needed only when it no longer does.
                if (!offer(index, value) && index == currentIndex)
                    searchOn(source);
            });
    }

private:
    static constexpr int none = -1;

    /// Shows the element if it matches and the shown one is no nearer to the end.
    bool offer(int index, const T& value) {
        const bool behind = currentIndex != none && (index - currentIndex) * step > 0;
        if (behind || !predicate(value))
            return false;
        currentIndex = index;
        this->singleSeq.setContent(value);
        return true;
    }

    // Nothing nearer to the wanted end matches, so the search need not start over. After a removal
    // the following element has slid into `currentIndex`, while the preceding one is at
    // `currentIndex - 1`. After an update, step 1 tests the changed element once more and passes
    // on.
    void searchOn(const Seq<T>& source) { search(source, step > 0 ? currentIndex : currentIndex - 1); }

    void search(const Seq<T>& source, int from) {
        // Cleared first, or `offer()` would reject candidates that lie behind the old position. It
        // stays `none` if nothing matches.
        currentIndex = none;
        for (int index = from; index >= 0 && index < source.Count(); index += step)
            if (offer(index, source[index]))
                return;
        this->singleSeq.unSet();
    }

    Predicate<T> predicate;
    int currentIndex = none;
};

template <class T>
using TakeFirstSeq = OutermostMatch<T, 1>;
template <class T>
using TakeLast = OutermostMatch<T, -1>;

/// `list | cherryPick(index)`, or `map | cherryPick(key)`.
template <class Key>
auto cherryPick(Key key) {
    return ViewOperator{[key]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<T> {
                            return std::make_shared<CherryPickedSeq<T>>(*source, key);
                        },
                        [key]<class K, class V>(const MapPtr<K, V>& source) -> SingleSeqPtr<V> {
                            return std::make_shared<CherryPickedMap<K, V>>(*source, key);
                        }};
}

/// `list | cherryPickMany(indices)`, or `map | cherryPickMany(keys)`.
template <class Key>
auto cherryPickMany(std::vector<Key> keys) {
    // A list takes `int` positions here, and a map must have exactly `Key` as its key type,
    // whereas `cherryPick()` lets the key convert.
    return ViewOperator{[keys]<class T>(const SeqPtr<T>& source) -> SeqPtr<T> {
                            return std::make_shared<CherryPickedManySeq<T>>(*source, keys);
                        },
                        [keys]<class V>(const MapPtr<Key, V>& source) -> MapPtr<Key, V> {
                            return std::make_shared<CherryPickedManyMap<Key, V>>(*source, keys);
                        }};
}

/// `source | takeFirst(predicate)`
template <class Matches>
auto takeFirst(Matches predicate) {
    return ViewOperator{[predicate]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<T> {
        return std::make_shared<TakeFirstSeq<T>>(*source, predicate);
    }};
}

/// `source | takeLast(predicate)`
template <class Matches>
auto takeLast(Matches predicate) {
    return ViewOperator{[predicate]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<T> {
        return std::make_shared<TakeLast<T>>(*source, predicate);
    }};
}

inline auto takeFirst() {
    return cherryPick(0);
}

inline auto takeLast() {
    // The last position moves with the length of the list, so no fixed index would do. As
    // everything matches, the match nearest to the end is the last element.
    return takeLast([](const auto&) { return true; });
}

}  // namespace ZuEngine
