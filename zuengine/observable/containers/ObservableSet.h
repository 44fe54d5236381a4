#pragma once

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/observable/containers/ForwardingSeq.h"
#include "zuengine/observable/containers/SetMembers.h"

#include <concepts>
#include <initializer_list>
#include <memory>
#include <utility>

namespace ZuEngine {

/// The writable observable set: distinct values in the order in which they were added.
template <class T>
class ObservableSet final : public ForwardingSeq<T, Set<T>> {
public:
    static std::shared_ptr<ObservableSet> create() { return std::make_shared<ObservableSet>(); }

    template <class Range = std::initializer_list<T>>
    static std::shared_ptr<ObservableSet> create(Range&& init) {
        auto set = create();
        set->addRange(init);
        return set;
    }

    bool contains(const T& value) const override { return hashSet.contains(value); }

    /// Fails if the value is present.
    void add(T value) {
        hashSet.add(value);
        this->seq.add(std::move(value));
    }

    /// Fails if the value is absent.
    void remove(T value) {
        hashSet.remove(value);
        this->seq.remove(std::move(value));
    }

    template <class Range = std::initializer_list<T>>
    void addRange(Range&& values) {
        const auto alive = this->pin();
        for (auto&& value : values)
            add(value);
    }

    /// Removes everything first, also the values that come back; `replaceAll` changes only the difference.
    template <class Range = std::initializer_list<T>>
    requires(!std::convertible_to<Range, T>) void replaceWith(Range&& values) {
        const auto alive = this->pin();
        clear();
        addRange(values);
    }

    template <std::convertible_to<T> Value>
    void replaceWith(Value&& value) {
        replaceWith({T(std::forward<Value>(value))});
    }

    /// While the removals are announced, `contains` is already false for every value.
    void clear() {
        const auto alive = this->pin();
        hashSet.clear();
        // Listeners may add values or fail meanwhile, so the list has the last word on what is a member.
        try {
            this->seq.clear();
        } catch (...) {
            hashSet.assign(this->seq);
            throw;
        }
        hashSet.assign(this->seq);
    }

private:
    SetMembers<T> hashSet;
};

}  // namespace ZuEngine
