#pragma once

#include "zuengine/observable/views/Casts.h"
#include "zuengine/observable/views/View.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZuEngine {

enum class PaddingSide { Left, Right };

/// A list filled up to a least length with paddings. While there are paddings its length stays the same: an element
/// takes the place of the padding next to the list or gives it back, and the positions that shift are updated in
/// ascending order.
template <class T>
class PaddedSeq final : public AnnouncingView<Seq<T>> {
public:
    /// `createPadding` gets the position that the padding starts in; one that joins on the left later gets 0.
    PaddedSeq(SeqPtr<T> source, std::function<T(int)> createPadding, int padToCount, PaddingSide side)
        : origCol(std::move(source)), createPaddingFn(std::move(createPadding)), padToCount(padToCount),
          padsLeft(side == PaddingSide::Left) {
        const int count = origCol->Count();
        for (int position = count; position < padToCount; ++position)
            paddings.push_back(createPaddingFn(padsLeft ? position - count : position));
        this->follow(
            *origCol, [this](int index, const T& value) { handleOnAdded(index, value); },
            [this](int index, const T& old) { handleOnRemoved(index, old); },
            [this](int index, const T& value, const T& old) { this->events.onUpdate(offset() + index, value, old); });
    }

    int Count() const override { return origCol->Count() + paddingCount(); }
    unsigned version() const override { return origCol->version(); }

    T at(int index) const override {
        if (index < 0 || index >= Count())
            ObservableFailure::indexOutOfRange(index, Count());
        const int padding = padsLeft ? index : index - origCol->Count();
        if (padding >= 0 && padding < paddingCount())
            return paddings[padding];
        return origCol->at(index - offset());
    }

private:
    int paddingCount() const { return static_cast<int>(paddings.size()); }
    /// The position of the source's first element.
    int offset() const { return padsLeft ? paddingCount() : 0; }

    void handleOnAdded(int index, const T& value) {
        if (paddings.empty())
            return this->events.onAdd(index, value);
        const auto nearest = padsLeft ? paddings.end() - 1 : paddings.begin();
        const T padding = *nearest;
        paddings.erase(nearest);
        if (padsLeft)
            announceShift(offset(), offset() + index, padding, Towards::Start);
        else
            announceShift(index, origCol->Count() - 1, padding, Towards::End);
    }

    void handleOnRemoved(int index, const T& old) {
        const int count = origCol->Count();
        if (count >= padToCount)
            return this->events.onRemove(offset() + index, old);
        if (padsLeft) {
            paddings.push_back(createPaddingFn(0));
            announceShift(offset() - 1, offset() - 1 + index, old, Towards::End);
        } else {
            paddings.insert(paddings.begin(), createPaddingFn(count));
            announceShift(index, count, old, Towards::Start);
        }
    }

    enum class Towards { Start, End };

    /// Tells that the elements from `first` to `last` have moved by one place and pushed `dropped` out.
    void announceShift(int first, int last, const T& dropped, Towards direction) {
        const int step = direction == Towards::End ? 1 : -1;
        std::vector<std::pair<T, T>> updates;  // read beforehand, as a listener may change the source
        for (int position = first; position <= last; ++position) {
            const int movedTo = position + step;
            updates.emplace_back(at(position), movedTo >= first && movedTo <= last ? at(movedTo) : dropped);
        }
        for (const auto& [value, old] : updates)
            this->events.onUpdate(first++, value, old);
    }

    SeqPtr<T> origCol;
    std::function<T(int)> createPaddingFn;
    std::vector<T> paddings;
    int padToCount;
    bool padsLeft;
};

/// Pads a list on either side. The result is a list of the common type of its elements and the paddings.
template <class CreatePadding>
auto padOn(PaddingSide side, CreatePadding createPaddingFn, int padToCount) {
    return ViewOperator{[=]<class T>(const SeqPtr<T>& source) {
        using Common = std::common_type_t<T, ResultOf<CreatePadding, int>>;
        return SeqPtr<Common>(
            std::make_shared<PaddedSeq<Common>>(widenedTo<Common>(source), createPaddingFn, padToCount, side));
    }};
}

/// `source | padLeft(createPaddingFn, padToCount)`
template <class CreatePadding>
auto padLeft(CreatePadding createPaddingFn, int padToCount) {
    return padOn(PaddingSide::Left, std::move(createPaddingFn), padToCount);
}

/// `source | padRight(createPaddingFn, padToCount)`
template <class CreatePadding>
auto padRight(CreatePadding createPaddingFn, int padToCount) {
    return padOn(PaddingSide::Right, std::move(createPaddingFn), padToCount);
}

}  // namespace ZuEngine
