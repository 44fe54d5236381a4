#pragma once

#include "zuengine/observable/core/Observable.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ZuEngine {

/// A live, unobserved walk over a collection, such as the keys of a map. Every walk starts afresh.
template <class T>
class Enumerable {
public:
    /// Gives the next element, or nothing at the end. Each walk steps a copy of it.
    using Step = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(Step first) : step(std::move(first)), current(step()) {}

        const T& operator*() const {
            if (!current)
                ObservableFailure::noCurrentElement();
            return *current;
        }
        const T* operator->() const { return &**this; }

        Iterator& operator++() {
            if (current)
                current = step();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

        /// Only meant for the comparison with the end.
        bool operator==(const Iterator& other) const { return !current && !other.current; }

    private:
        Step step;
        std::optional<T> current;
    };

    using value_type = T;
    using const_iterator = Iterator;

    explicit Enumerable(Step first) : first(std::move(first)) {}

    /// Walks a range, which it keeps alive, turning each element into a T.
    template <class Range, class Select = std::identity>
    static Enumerable over(std::shared_ptr<Range> range, Select select = {}) {
        using Position = std::optional<decltype(range->begin())>;
        return Enumerable([range = std::move(range), select, at = Position()]() mutable -> std::optional<T> {
            if (at)
                ++*at;
            else
                at.emplace(range->begin());
            if (*at == range->end())
                return std::nullopt;
            return std::optional<T>(std::in_place, select(**at));
        });
    }

    /// The same walk with each element turned into a U.
    template <class U, class Select>
    Enumerable<U> select(Select select) const {
        return Enumerable<U>([step = first, select]() -> std::optional<U> {
            if (const auto element = step())
                return std::optional<U>(std::in_place, select(*element));
            return std::nullopt;
        });
    }

    /// This walk, and then another.
    Enumerable followedBy(const Enumerable& rest) const {
        return Enumerable([step = first, next = rest.first]() mutable {
            std::optional<T> element = step();
            if (element || !next)
                return element;
            step = std::exchange(next, nullptr);
            return step();
        });
    }

    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return {}; }

    std::vector<T> toList() const { return std::vector<T>(begin(), end()); }

private:
    Step first;
};

}  // namespace ZuEngine
