#pragma once

#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/foundation/containers/Triplet.h"
#include "zuengine/foundation/core/Comparers.h"
#include "zuengine/foundation/core/Equality.h"
#include "zuengine/observable/core/Seq.h"
#include "zuengine/observable/views/View.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ZuEngine {

// What goes wrong in a sorted list, kept out of its template.
namespace SortTrouble {

[[noreturn]] void repeatedKey();
void warnOfUnknownKey();
void warnOfReplacedElement();

}  // namespace SortTrouble

/// The elements of a list in the order of a key. The key is an element's identity: it must not change while the element
/// is listed, and an element that arrives with a listed key takes the other's place. So end a key with an id.
///
/// An update is announced as one if the old and the new key are equal, and else as a removal and an addition.
template <class Key, class T>
class SortedSeq final : public AnnouncingView<Seq<T>> {
public:
    using SortKey = std::function<Key(const T&)>;
    using Precedes = std::function<bool(const Key&, const Key&)>;

    /// Fails if two elements of the source have the same key.
    SortedSeq(Seq<T>& source, SortKey keyFn, Precedes order) : sortKey(std::move(keyFn)), precedes(std::move(order)) {
        this->follow(
            source, [this](int, const T& value) { upsert(sortKey(value), value); },
            [this](int, const T& old) { remove(sortKey(old), old); },
            [this](int, const T& value, const T& old) { handleUpdated(value, old); });
        for (const T& element : source) {
            Key key = sortKey(element);
            const Place place = find(key);
            if (place.taken)
                SortTrouble::repeatedKey();
            sorted.insert(sorted.begin() + place.position, Entry{std::move(key), element});
        }
    }

    int Count() const override { return static_cast<int>(sorted.size()); }
    unsigned version() const override { return changes; }

    T at(int index) const override {
        if (index < 0 || index >= Count())
            ObservableFailure::indexOutOfRange(index, Count());
        return sorted[index].element;
    }

    /// The position of the value's key, whichever element has it, or -1.
    int indexOf(const T& value) const {
        const Place place = find(sortKey(value));
        return place.taken ? place.position : -1;
    }

private:
    struct Entry {
        Key key;
        T element;
    };

    /// Where a key stands, or would stand.
    struct Place {
        int position;
        bool taken;
    };

    Place find(const Key& key) const {
        const auto entry = std::partition_point(sorted.begin(), sorted.end(),
                                                [&](const Entry& listed) { return precedes(listed.key, key); });
        return {static_cast<int>(entry - sorted.begin()), entry != sorted.end() && !precedes(key, entry->key)};
    }

    void handleUpdated(const T& value, const T& old) {
        const Key oldKey = sortKey(old);
        Key newKey = sortKey(value);
        if (!areEqual(oldKey, newKey))
            remove(oldKey, old);
        upsert(std::move(newKey), value);
    }

    void upsert(Key key, const T& value) {
        const auto [position, taken] = find(key);
        ++changes;
        if (taken) {
            const T old = std::exchange(sorted[position].element, value);
            this->events.onUpdate(position, value, old);
        } else {
            sorted.insert(sorted.begin() + position, Entry{std::move(key), value});
            this->events.onAdd(position, value);
        }
    }

    void remove(const Key& key, const T& old) {
        const auto [position, taken] = find(key);
        if (!taken)
            return SortTrouble::warnOfUnknownKey();
        // Elements that cannot be compared are known by their key alone.
        if (hasEquality<T> && !areEqual(old, sorted[position].element))
            return SortTrouble::warnOfReplacedElement();
        sorted.erase(sorted.begin() + position);
        ++changes;
        this->events.onRemove(position, old);
    }

    SortKey sortKey;
    Precedes precedes;
    std::vector<Entry> sorted;
    unsigned changes = 0;
};

namespace Detail {

template <class T, class KeyFn>
auto sortNaturally(Seq<T>& source, KeyFn sortKey, bool ascending) {
    using Key = ZuEngine::ResultOf<KeyFn, T>;
    return std::make_shared<SortedSeq<Key, T>>(source, std::move(sortKey), [ascending](const Key& x, const Key& y) {
        return ascending ? DefaultComparer<Key>{}(x, y) : InversedComparer<Key>{}(x, y);
    });
}

template <template <class...> class Composite, class T, class... Parts>
auto compositeKey(Parts... parts) {
    return [parts...](const T& element) {
        return Composite<ZuEngine::ResultOf<Parts, T>...>{std::invoke(parts, element)...};
    };
}

/// Tells a further key function, or a comparer, from the `ascending` flag.
template <class Argument>
concept NotAFlag = !std::is_arithmetic_v<Argument>;

}  // namespace Detail

/// `source | sortBy(sortKey)`. Descending reverses all the parts of a key together.
template <class KeyFn>
auto sortBy(KeyFn sortKey, bool ascending = true) {
    return ViewOperator{
        [=]<class T>(const SeqPtr<T>& source) { return Detail::sortNaturally(*source, sortKey, ascending); }};
}

/// `source | sortBy(primary, secondary)`, or `source | sortBy(sortKey, comparer)` with the "less" of two keys.
template <class Primary, Detail::NotAFlag Second>
auto sortBy(Primary primary, Second second, bool ascending = true) {
    return ViewOperator{[=]<class T>(const SeqPtr<T>& source) {
        if constexpr (std::invocable<Second&, const T&>) {
            return Detail::sortNaturally(*source, Detail::compositeKey<ComparablePair, T>(primary, second), ascending);
        } else {
            using Key = ResultOf<Primary, T>;
            static_assert(std::same_as<ResultOf<Second, Key, Key>, bool>, "a comparer tells if x comes before y");
            return std::make_shared<SortedSeq<Key, T>>(
                *source, primary, [=](const Key& x, const Key& y) { return ascending ? second(x, y) : second(y, x); });
        }
    }};
}

/// `source | sortBy(primary, secondary, tertiary)`. Such keys have no equality, so every update is announced as a
/// removal and an addition.
template <class Primary, class Secondary, Detail::NotAFlag Tertiary>
auto sortBy(Primary primary, Secondary secondary, Tertiary tertiary, bool ascending = true) {
    return ViewOperator{[=]<class T>(const SeqPtr<T>& source) {
        return Detail::sortNaturally(*source, Detail::compositeKey<ComparableTriplet, T>(primary, secondary, tertiary),
                                     ascending);
    }};
}

}  // namespace ZuEngine
