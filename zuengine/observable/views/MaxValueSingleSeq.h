/*
 * Keeps the element of a list that has the largest key and adjusts it as the list changes. An
 * addition is settled against the shown element alone, whereas the whole list is walked at the
 * start and when an element level with the shown one leaves or drops. That walk reads the source
 * inside a handler, so it relies on the list having changed before it announces.
 */
#pragma once

#include "zuengine/foundation/core/Comparers.h"
#include "zuengine/observable/views/SingleSeqMutation.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ZuEngine {

/// The element of a list with the largest key; empty while the list is. An element that only ties with the one shown
/// does not replace it, not even as its own update.
template <class T, class Key>
class MaxValueSingleSeq final : public SingleSeqMutation<T> {
public:
    MaxValueSingleSeq(Seq<T>& source, std::function<Key(const T&)> fn) : selectorFn(std::move(fn)) {
        setMaxValue(source);
        this->follow(
            source,
            [this](int, const T& value) {
                if (compareWithMax(value) > 0)
                    this->singleSeq.setContent(value);
            },
            [this, &source](int, const T& old) {
                // A tie is enough for a new walk: no position is stored, so an equal key may mean
                // that the shown element itself has left.
                if (compareWithMax(old) >= 0)
                    setMaxValue(source);
            },
            [this, &source](int, const T& value, const T& old) {
                const int standing = compareWithMax(value);
                // With keys 3, 7 and 5, changing 7 to 4 ranks below the maximum while the old key
                // tied with it, so a new walk finds 5. Changing 3 to 4 needs no walk.
                if (standing > 0)
                    this->singleSeq.setContent(value);
                else if (standing < 0 && compareWithMax(old) == 0)
                    setMaxValue(source);
            });
    }

private:
    int compare(const T& x, const T& y) const { return compareValues(selectorFn(x), selectorFn(y)); }
    // An empty view ranks below everything, so the first element added is shown.
    int compareWithMax(const T& value) const { return this->hasContent() ? compare(value, this->content()) : 1; }

    void setMaxValue(const Seq<T>& source) {
        std::optional<T> best;
        // The strict comparison keeps the earliest among equal keys.
        for (const T& element : source)
            if (!best || compare(element, *best) > 0)
                best = element;
        this->showOrUnset(std::move(best));
    }

    std::function<Key(const T&)> selectorFn;
};

/// `agents | max(&Agent::level)`
template <class Selector>
auto max(Selector selectorFn) {
    return ViewOperator{[selectorFn]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<T> {
        return std::make_shared<MaxValueSingleSeq<T, ResultOf<Selector, T>>>(*source, selectorFn);
    }};
}

}  // namespace ZuEngine
