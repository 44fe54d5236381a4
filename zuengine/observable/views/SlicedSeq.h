#pragma once

#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/observable/views/SeqMutation.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace ZuEngine {

/// A movable window on a list: the elements from a start up to, not including, an end. A change of the source costs at
/// most one removal and then one addition.
template <class T>
class SlicedSeq : public SeqMutation<T> {
public:
    static constexpr int openEnd = std::numeric_limits<int>::max();

    SlicedSeq(SeqPtr<T> source, int startIndex, int endIndex) : origCol(std::move(source)) {
        this->follow(
            requireSource(origCol), [this](int index, const T& value) { handleAdded(index, value); },
            [this](int index, const T&) { handleRemoved(index); },
            [this](int index, const T& value, const T&) {
                if (index >= first && index < limit)
                    this->seq.update(index - first, value);
            });
        setRange(startIndex, endIndex);
    }

    void unregister() override {
        const auto alive = this->pin();
        SeqMutation<T>::unregister();
        maxChanged.clear();
        rangeChanged.clear();
    }

    /// After `setRange`, but not after the window expands or contracts.
    const Event<>& onRangeChanged() const { return rangeChanged; }
    /// After the source grew or shrank, also outside the window.
    const Event<>& onMaxChanged() const { return maxChanged; }

    ImmutablePair<int, int> range() const { return {first, limit}; }
    /// The width of the window, which may be more than it shows.
    int size() const { return limit - first; }
    /// The length of the source.
    int max() const { return origCol->Count(); }
    /// The first position in the window of an equal element, or -1.
    int indexOf(const T& value) const { return this->seq.indexOf(value); }

    /// Fills the window afresh. A negative start is taken as 0, and an end before the start as the start.
    void setRange(int startIndex, int endIndex) {
        const auto alive = this->pin();
        first = std::max(startIndex, 0);
        limit = std::max(endIndex, first);
        std::vector<T> shown;
        for (int index = first; index < std::min(limit, max()); ++index)
            shown.push_back(origCol->at(index));
        this->seq.replaceWith(shown);
        rangeChanged.fire();
    }

    /// Fails on an index before the present end.
    void expandTo(int index) {
        requireValidIndex(index >= limit);
        const auto alive = this->pin();
        limit = index;
        // Counted afresh at each step, because a list that fills itself expands again from inside its listener.
        while (first + this->Count() < std::min(limit, max()))
            this->seq.add(origCol->at(first + this->Count()));
    }

    /// Fails on an index outside the window.
    void contractTo(int index) {
        requireValidIndex(index >= first && index <= limit);
        limit = index;
        this->seq.clearUntilRemaining(size());
    }

    void expandBy(int expandSize) { expandTo(limit + std::min(expandSize, openEnd - limit)); }

    void contractBy(int contractSize) {
        requireValidIndex(contractSize >= 0);
        contractTo(limit - contractSize);
    }

protected:
    /// Lets a window that moves by itself do so before the listeners of `onMaxChanged` are told.
    virtual void followSourceLength() {}

private:
    void handleAdded(int index, const T& value) {
        if (index < limit && size() > 0) {
            this->seq.clearUntilRemaining(size() - 1);
            if (index >= first)
                this->seq.insert(index - first, value);
            else if (first < max())
                this->seq.insert(0, origCol->at(first));
        }
        announceSourceLength();
    }

    void handleRemoved(int index) {
        if (index < limit && !this->empty()) {
            this->seq.removeAt(std::max(index - first, 0));
            if (max() >= limit && this->Count() < size())
                this->seq.add(origCol->at(limit - 1));
        }
        announceSourceLength();
    }

    void announceSourceLength() {
        followSourceLength();
        maxChanged.fire();
    }

    static void requireValidIndex(bool valid) {
        if (!valid)
            throw ArgumentException("Invalid index");
    }

    SeqPtr<T> origCol;
    int first = 0;
    int limit = 0;  // the first position that is not shown
    SmartEvent<> rangeChanged{*this};
    SmartEvent<> maxChanged{*this};
};

/// A window that moves a page at a time. Pages count from 1; when the shown one ceases to exist, it turns to the last.
template <class T>
class Paging final : public SlicedSeq<T> {
public:
    Paging(SeqPtr<T> source, int pageSize) : SlicedSeq<T>(std::move(source), 0, pageSize), pageSize(pageSize) {}

    int maxPage() const { return toPageIdx(this->max()); }
    int currentPage() const { return toPageIdx(this->range().b()); }

    /// The page of an element that is counted from 1.
    int toPageIdx(int nthItem) const {
        if (nthItem == 0)
            return 1;
        if (pageSize == 0)
            throw DivideByZeroException();
        return nthItem / pageSize + (nthItem % pageSize != 0);
    }

    // A page that does not exist is ignored.

    void setCurrentPage(int page) {
        if (page >= 1 && page <= maxPage() && page != currentPage())
            this->setRange(pageSize * (page - 1), pageSize * page);
    }

    void nextPage() {
        if (this->range().b() < this->max())
            moveBy(pageSize);
    }

    void prevPage() {
        if (this->range().a() > 0)
            moveBy(-pageSize);
    }

private:
    void moveBy(int distance) { this->setRange(this->range().a() + distance, this->range().b() + distance); }

    void followSourceLength() override {
        if (maxPage() < currentPage())
            setCurrentPage(maxPage());
    }

    int pageSize;
};

/// A window that stays at the end of its list. It is filled afresh after every addition and removal.
template <class T>
class TakeRight final : public SlicedSeq<T> {
public:
    TakeRight(SeqPtr<T> source, int amount) : SlicedSeq<T>(std::move(source), 0, 0), takeAmount(std::max(amount, 0)) {
        followSourceLength();
    }

private:
    void followSourceLength() override { this->setRange(this->max() - takeAmount, this->max()); }

    int takeAmount;
};

/// A list from a movable start on.
template <class T>
class ShiftedIndexSeq final : public SlicedSeq<T> {
public:
    static std::shared_ptr<ShiftedIndexSeq> create(SeqPtr<T> source, int startIdx) {
        return std::make_shared<ShiftedIndexSeq>(std::move(source), startIdx);
    }

    ShiftedIndexSeq(SeqPtr<T> source, int startIdx)
        : SlicedSeq<T>(std::move(source), startIdx, SlicedSeq<T>::openEnd) {}

    /// Moves the start by `distance`; fails if it would be negative.
    void shift(int distance) {
        const int startIdx = this->range().a();
        if (distance < -startIdx)
            throw ArgumentOutOfRangeException("New Index is Negative");
        this->setRange(startIdx + std::min(distance, this->openEnd - startIdx), this->openEnd);
    }
};

/// `source | slice(startIndex, endIndex)`
inline auto slice(int startIndex, int endIndex) {
    return ViewOperator{
        [=]<class T>(const SeqPtr<T>& source) { return std::make_shared<SlicedSeq<T>>(source, startIndex, endIndex); }};
}

/// `source | paged(pageSize)`, on its first page.
inline auto paged(int pageSize) {
    return ViewOperator{
        [=]<class T>(const SeqPtr<T>& source) { return std::make_shared<Paging<T>>(source, pageSize); }};
}

/// `source | takeLeft(size)`: the first elements.
inline auto takeLeft(int size) {
    return ViewOperator{[=]<class T>(const SeqPtr<T>& source) -> SeqPtr<T> { return source | slice(0, size); }};
}

/// `source | takeRight(size)`: the last elements.
inline auto takeRight(int size) {
    return ViewOperator{
        [=]<class T>(const SeqPtr<T>& source) -> SeqPtr<T> { return std::make_shared<TakeRight<T>>(source, size); }};
}

}  // namespace ZuEngine
