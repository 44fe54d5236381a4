#pragma once

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/observable/core/ObservableEvents.h"
#include "zuengine/observable/core/Seq.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace ZuEngine {

/// The writable observable list. It announces every change, also that to an equal value; bulk changes are made and
/// announced one element at a time.
template <class T>
class MutableSeq final : public Announcing<Seq<T>> {
public:
    MutableSeq() = default;
    explicit MutableSeq(PartOf owner) : Announcing<Seq<T>>(owner) {}

    static std::shared_ptr<MutableSeq> create() { return std::make_shared<MutableSeq>(); }

    template <class Range = std::initializer_list<T>>
    static std::shared_ptr<MutableSeq> create(Range&& init) {
        auto seq = create();
        seq->addRange(init);
        return seq;
    }

    // Reading

    int Count() const override { return static_cast<int>(list.size()); }
    T at(int index) const override { return list[checked(index, Count())]; }
    unsigned version() const override { return changes; }

    /// The first position of an equal element, or -1.
    int indexOf(const T& value) const {
        return indexWhere([&](const T& element) { return areEqual(element, value); });
    }

    /// The first position of a matching element, or -1. `matches` must not change the list.
    template <class Predicate>
    int indexWhere(Predicate matches) const {
        const auto found = std::find_if(list.begin(), list.end(), matches);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    // Changing one element

    void add(T value) { insert(Count(), std::move(value)); }

    void insert(int index, T value) {
        list.insert(list.begin() + checked(index, Count() + 1), value);
        ++changes;
        this->events.onAdd(index, value);
    }

    void update(int index, T value) {
        const T old = std::move(list[checked(index, Count())]);
        list[index] = value;
        ++changes;
        this->events.onUpdate(index, value, old);
    }

    void removeAt(int index) {
        const T old = take(index);
        this->events.onRemove(index, old);
    }

    /// Removes the first equal element, and fails if there is none. Listeners get `value`, not the stored element.
    void remove(T value) {
        const int index = indexOf(value);
        if (index < 0)
            ObservableFailure::valueNotInList();
        [[maybe_unused]] const T stored = take(index);  // outlives the announcement
        this->events.onRemove(index, value);
    }

    // Changing many

    template <class Range = std::initializer_list<T>>
    void addRange(Range&& values) {
        const auto alive = this->pin();
        for (auto&& value : values)
            add(value);
    }

    /// Updates the present positions, then appends the rest or removes the surplus from the end.
    template <class Range = std::initializer_list<T>>
    void replaceWith(Range&& values) {
        const auto alive = this->pin();
        const int oldCount = Count();
        int index = 0;
        for (auto&& value : values) {
            if (index < oldCount)
                update(index, value);
            else
                add(value);
            ++index;
        }
        clearUntilRemaining(index);
    }

    void clear() { clearUntilRemaining(0); }

    /// Removes from the end. A negative count is taken as 0.
    void clearUntilRemaining(int remaining) {
        const auto alive = this->pin();
        while (Count() > std::max(remaining, 0))
            removeAt(Count() - 1);
    }

private:
    int checked(int index, int limit) const {
        if (index < 0 || index >= limit)
            ObservableFailure::indexOutOfRange(index, Count());
        return index;
    }

    T take(int index) {
        T old = std::move(list[checked(index, Count())]);
        list.erase(list.begin() + index);
        ++changes;
        return old;
    }

    std::vector<T> list;
    unsigned changes = 0;
};

}  // namespace ZuEngine
