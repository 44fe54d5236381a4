#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace ZuEngine {

/// A collection that knows its size: a standard one, or one of ours with `Count()`.
template <class C>
concept Counted = requires(const C& collection) {
    std::size(collection);
}
|| requires(const C& collection) {
    collection.Count();
};

/// A collection that is read by position: a vector, an array, an observable sequence.
template <class L>
concept Indexable = Counted<L> && requires(const L& list) {
    list[0];
};

template <Indexable L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

template <Counted C>
int countOf(const C& collection) {
    if constexpr (requires { std::size(collection); })
        return static_cast<int>(std::size(collection));
    else
        return static_cast<int>(collection.Count());
}

/// The element at a checked position. It is a copy wherever the type allows one, so that a callback that is given it
/// may change the list.
template <Indexable L>
auto elementAt(const L& list, int position)
    -> std::conditional_t<std::copy_constructible<ElementOf<L>>, ElementOf<L>, const ElementOf<L>&> {
    if (position < 0 || position >= countOf(list))
        throw IndexOutOfRangeException();
    return list[position];
}

/// Walks one of our own lists by position, and fails once the list's `version()` has changed.
template <class List, class T>
class PositionIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    PositionIterator() = default;
    PositionIterator(const List& list, int position) : list(&list), version(list.version()), position(position) {}

    decltype(auto) operator*() const { return (*list)[position]; }

    PositionIterator& operator++() {
        if (version != list->version())
            throw InvalidOperationException("The collection was changed during a walk.");
        ++position;
        return *this;
    }
    PositionIterator operator++(int) { return std::exchange(*this, ++PositionIterator(*this)); }

    bool operator==(const PositionIterator& other) const { return position == other.position; }

private:
    const List* list = nullptr;
    std::size_t version = 0;
    int position = 0;
};

}  // namespace ZuEngine
