#pragma once

#include "zuengine/observable/views/SeqMutation.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ZuEngine {

/// The elements of a list that pass a filter, in the list's order. The filter sees an element when it is added or
/// updated, and at no other time.
template <class T>
class FilteredSeq final : public SeqMutation<T> {
public:
    FilteredSeq(Seq<T>& source, Predicate<T> filter) : filter(std::move(filter)) {
        for (int index = 0; index < source.Count(); ++index)
            handleOnAdded(index, source[index]);
        this->follow(
            source, [this](int index, const T& value) { handleOnAdded(index, value); },
            [this](int index, const T&) { handleOnRemoved(index); },
            [this](int index, const T& value, const T&) { handleOnUpdated(index, value); });
    }

private:
    void handleOnAdded(int index, const T& value) {
        const bool passes = filter(value);
        const int position = index == sourceCount() ? this->seq.Count() : getRealIndex(index);
        filterResults.insert(filterResults.begin() + index, passes);
        if (passes)
            this->seq.insert(position, value);
    }

    void handleOnRemoved(int index) {
        const int position = getRealIndex(index);
        const bool passed = filterResults[index];
        filterResults.erase(filterResults.begin() + index);
        if (passed)
            this->seq.removeAt(position);
    }

    void handleOnUpdated(int index, const T& value) {
        const bool passes = filter(value);
        const int position = getRealIndex(index);
        const bool passed = std::exchange(filterResults[index], passes);
        if (passed && passes)
            this->seq.update(position, value);
        else if (passed)
            this->seq.removeAt(position);
        else if (passes)
            this->seq.insert(position, value);
    }

    /// The position here of a position in the source. It fails on the stale index that a nested change can deliver.
    int getRealIndex(int sourceIndex) const {
        if (sourceIndex < 0 || sourceIndex >= sourceCount())
            ObservableFailure::indexOutOfRange(sourceIndex, sourceCount());
        return static_cast<int>(std::count(filterResults.begin(), filterResults.begin() + sourceIndex, true));
    }

    int sourceCount() const { return static_cast<int>(filterResults.size()); }

    Predicate<T> filter;
    std::vector<char> filterResults;  // for each element of the source, whether it passed
};

/// `source | filterBy(filter)`: the elements that pass.
template <class Filter>
auto filterBy(Filter filter) {
    return ViewOperator{[filter]<class T>(const SeqPtr<T>& source) -> SeqPtr<T> {
        return std::make_shared<FilteredSeq<T>>(*source, Predicate<T>(filter));
    }};
}

}  // namespace ZuEngine
