/*
 * Reads, searches, changes and shuffles lists by position instead of by iterator, so a callback
 * that alters the list leaves no dangling iterator in the walk. Many of the readers wrap the list
 * in a lazy sequence and hand that to EnumerableExtension. Removals go through removeAt, which
 * hides how a given list type erases. The two smaller namespaces at the end add a search that goes
 * round the list, and array helpers that return a new vector.
 */
#pragma once

#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/helpers/EnumerableExtension.h"
#include "zuengine/foundation/helpers/Indexable.h"

#include <algorithm>
#include <memory>
#include <span>

/// Operations over lists. Those that only read take anything Indexable. They walk by position and read the count anew
/// at each step, so a callback may append or remove elements.
namespace ZuEngine::ListExtension {

/// Any Indexable as a sequence that is walked that way. The list must outlive it.
template <Indexable L>
auto byPosition(const L& list) {
    // Count and element are looked up lazily at each step, and the view holds just a reference to
    // the list, so appended elements are visited too. If a callback removes the element at
    // position 0 of {a, b, c}, the walk goes on at position 1 of {b, c}, which is c, and b is not
    // visited.
    return std::views::iota(0) | std::views::take_while([&list](int position) { return position < countOf(list); }) |
           std::views::transform([&list](int position) -> decltype(auto) { return elementAt(list, position); });
}

// Copying

using EnumerableExtension::toList;

template <Indexable L, class Map>
auto mapWithIndex(const L& sequence, Map mapFn) {
    std::vector<Selected<Map, int, ElementOf<L>>> result;
    // This is just the count at the start; if mapFn appends to the list, the result grows past it.
    result.reserve(countOf(sequence));
    for (int position = 0; position < countOf(sequence); ++position)
        result.push_back(mapFn(position, elementAt(sequence, position)));
    return result;
}

template <Indexable L, class Map>
auto map(const L& sequence, Map mapFn) {
    // std::invoke lets mapFn be a pointer to a member too, whereas mapWithIndex calls its function
    // directly.
    return mapWithIndex(sequence, [&](int, const ElementOf<L>& element) { return std::invoke(mapFn, element); });
}

template <Indexable L, class Map = std::identity>
auto toArray(const L& sequence, Map mapFn = {}) {
    return ListExtension::map(sequence, std::move(mapFn));
}

template <Indexable L, class Predicate, class Map>
auto mapFilter(const L& sequence, Predicate filter, Map mapFn) {
    return EnumerableExtension::toListWhere(byPosition(sequence), std::move(filter), std::move(mapFn));
}

template <Indexable L, class Predicate>
auto filter(const L& sequence, Predicate filter) {
    return EnumerableExtension::toListWhere(byPosition(sequence), std::move(filter));
}

/// The shared records that are a B, as such.
template <class B, Indexable L>
auto filterType(const L& sequence) {
    std::vector<std::shared_ptr<B>> result;
    // The cast gives null for a null element as well as for one of another type, so both are left
    // out.
    for (const auto& element : byPosition(sequence))
        if (auto matching = std::dynamic_pointer_cast<B>(element))
            result.push_back(std::move(matching));
    return result;
}

/// Every key once.
template <Indexable L, std::invocable<const ElementOf<L>&> Select = std::identity>
auto distinct(const L& list, Select selectFn = {}) {
    return EnumerableExtension::toSet(byPosition(list), std::move(selectFn));
}

/// The elements that `comparer` calls equal to no earlier one.
template <Indexable L, std::predicate<const ElementOf<L>&, const ElementOf<L>&> Equal>
auto distinct(const L& list, Equal comparer) {
    std::vector<ElementOf<L>> result;
    // Elements are compared with the kept ones, not with those already dropped. If the comparer
    // accepts a difference below 2, {1, 2, 3} gives {1, 3}: 2 is dropped because of 1, and 3 is
    // then tested against 1 alone.
    for (const auto& element : byPosition(list))
        if (EnumerableExtension::indexOf(result, element, comparer) < 0)
            result.push_back(element);
    return result;
}

template <Indexable L, class Predicate, class T>
void partition(const L& list, Predicate filter, std::vector<T>& trueList, std::vector<T>& falseList) {
    EnumerableExtension::partition(byPosition(list), std::move(filter), trueList, falseList);
}

/// Fails, with nothing copied, unless all of the list fits.
template <Indexable L>
void copyTo(const L& list, std::span<ElementOf<L>> array, int arrayIndex) {
    // With room for 5 and a list of 3, the highest start is 2. A list longer than the array makes
    // the difference negative, so even 0 is refused. Subtracting also avoids the overflow that
    // arrayIndex plus the count could cause.
    if (arrayIndex < 0 || arrayIndex > countOf(array) - countOf(list))
        throw ArgumentOutOfRangeException("arrayIndex");
    std::ranges::copy(byPosition(list), array.begin() + arrayIndex);
}

// Searching; a position is -1 if there is no match

template <Indexable L, class Predicate>
int firstIndexOf(const L& list, Predicate condition) {
    return EnumerableExtension::firstIndexOf(byPosition(list), std::move(condition));
}

template <Indexable L, class Predicate>
int lastIndexOf(const L& list, Predicate condition) {
    // An empty list starts at -1, which is also where a search without a match ends, so neither
    // needs a case of its own.
    int position = countOf(list) - 1;
    while (position >= 0 && !std::invoke(condition, elementAt(list, position)))
        --position;
    return position;
}

template <Indexable L, class Equal = Equality<ElementOf<L>>>
int indexOf(const L& list, const ElementOf<L>& value, Equal comparer = {}) {
    return ListExtension::firstIndexOf(list, [&](const ElementOf<L>& element) { return comparer(element, value); });
}

template <Indexable L, class Predicate>
ElementOf<L> firstOrDefault(const L& list, Predicate condition) {
    // A result equal to the default value does not tell whether anything matched; use firstIndexOf
    // where that matters.
    const int position = ListExtension::firstIndexOf(list, std::move(condition));
    return position < 0 ? ElementOf<L>{} : elementAt(list, position);
}

template <Indexable L>
decltype(auto) last(const L& list) {
    // An empty list asks for position -1, which elementAt refuses with IndexOutOfRangeException.
    return elementAt(list, countOf(list) - 1);
}

// Testing

template <Indexable L, class Predicate = std::identity>
bool any(const L& sequence, Predicate predicate = {}) {
    // Without a predicate the elements themselves are the conditions, so {false, false} gives
    // false although it is not empty.
    return ListExtension::firstIndexOf(sequence, std::move(predicate)) >= 0;
}

template <Indexable L, class Predicate = std::identity>
bool all(const L& sequence, Predicate predicate = {}) {
    // No element may fail the predicate, so an empty list gives true.
    return !ListExtension::any(sequence, std::not_fn(std::move(predicate)));
}

template <Indexable L, class Select = std::identity>
bool isDistinct(const L& list, Select selectFn = {}) {
    return EnumerableExtension::isDistinct(byPosition(list), std::move(selectFn));
}

/// Takes a collection, or a pointer or optional that may hold one.
template <class C>
bool isNullOrEmpty(const C& list) {
    // The choice is made at compile time because a plain collection has no null state to test with
    // `!`. In the other branch the null test must come first, as it guards the dereference.
    if constexpr (Counted<C>)
        return countOf(list) == 0;
    else
        return !list || countOf(*list) == 0;
}

// Extremes; the first of equals wins, and an empty list gives the default value

template <Indexable L, class Select>
ElementOf<L> minElement(const L& list, Select selector) {
    return EnumerableExtension::firstMinElement(byPosition(list), std::move(selector));
}

template <Indexable L, class Select>
ElementOf<L> maxElement(const L& list, Select selector) {
    return EnumerableExtension::firstMaxElement(byPosition(list), std::move(selector));
}

template <Indexable L>
ElementOf<L> min(const L& list) {
    return minElement(list, std::identity{});
}

template <Indexable L>
ElementOf<L> max(const L& list) {
    return maxElement(list, std::identity{});
}

// Walking

template <Indexable L, class Action>
void forLoop(const L& sequence, Action action) {
    for (const auto& element : byPosition(sequence))
        std::invoke(action, element);
}

template <Indexable L, class Predicate, class Action>
void forLoopWhere(const L& sequence, Predicate predicate, Action action) {
    // The action gets a second lookup of the position, so it sees what the predicate has left
    // there.
    for (int position = 0; position < countOf(sequence); ++position)
        if (std::invoke(predicate, elementAt(sequence, position)))
            std::invoke(action, elementAt(sequence, position));
}

// Changing

template <class List, Indexable Range>
void addRange(List& list, const Range& range) {
    // The count is taken once, before anything is added, so that a list can be added to itself:
    // {1, 2} becomes {1, 2, 1, 2} instead of growing without end.
    for (int position = 0, count = countOf(range); position < count; ++position) {
        if constexpr (requires { list.push_back(range[0]); })
            list.push_back(elementAt(range, position));
        else if constexpr (requires { list.add(range[0]); })
            list.add(elementAt(range, position));
        else
            list.Add(elementAt(range, position));
    }
}

/// Takes the element at a position out of a standard list or one of ours.
template <Indexable L>
ElementOf<L> removeAt(L& list, int position) {
    if (position < 0 || position >= countOf(list))
        throw IndexOutOfRangeException();
    if constexpr (requires { list.RemoveAt(position); }) {
        // The element is copied out before the removal, since afterwards the position belongs to
        // its successor.
        ElementOf<L> element = elementAt(list, position);
        list.RemoveAt(position);
        return element;
    } else if constexpr (requires { list.removeAt(position); }) {
        ElementOf<L> element = elementAt(list, position);
        list.removeAt(position);
        return element;
    } else {
        // Moving instead of copying lets this branch serve move-only elements such as
        // std::unique_ptr. The erase then closes the gap left by the moved-from element.
        ElementOf<L> element = std::move(list[position]);
        list.erase(list.begin() + position);
        return element;
    }
}

template <Indexable L>
ElementOf<L> removeLast(L& list) {
    // An empty list gives position -1, so removeAt throws.
    return removeAt(list, countOf(list) - 1);
}

/// Tests from the end to the start, and returns the number removed.
template <Indexable L, class Predicate>
int removeWhere(L& list, Predicate where) {
    int removed = 0;
    // Going backwards, a removal shifts just the elements that have been tested already. Removing
    // the even numbers from {1, 2, 3, 4} takes 4 at position 3, then 2 at position 1, and returns
    // 2; a forward walk would have to stay in place after a removal.
    for (int position = countOf(list) - 1; position >= 0; --position) {
        if (std::invoke(where, elementAt(list, position))) {
            removeAt(list, position);
            ++removed;
        }
    }
    return removed;
}

// Chance

template <Indexable L>
decltype(auto) random(const L& list) {
    // An empty list has no valid position, so it can never yield an element.
    return elementAt(list, Random::nextInt(countOf(list)));
}

template <Indexable L>
ElementOf<L> removeRandom(L& list) {
    return removeAt(list, Random::nextInt(countOf(list)));
}

template <std::ranges::random_access_range List>
void shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    // The first n elements are still to be placed. One of them is swapped into the last of their
    // positions, which is then settled; with four elements, positions 3, 2 and 1 are filled in
    // turn, and the one left over needs no swap.
    for (int n = countOf(list); n > 1; --n)
        std::iter_swap(first + Random::nextInt(n), first + (n - 1));
}

}  // namespace ZuEngine::ListExtension

namespace ZuEngine::ExtendedListExtension {

/// The next element after `current`, going round, that meets the condition; `current` again if no other does.
template <Indexable L, class Predicate>
ElementOf<L> circularNext(const L& list, const ElementOf<L>& current, Predicate condition) {
    int position = ListExtension::indexOf(list, current);
    if (position < 0)
        throw ArgumentOutOfRangeException("current");
    // The loop relies on `current` being in the list, which the check above ensures: coming back
    // to an equal element ends it even if the condition accepts nothing.
    while (true) {
        // After the last position comes 0, so in {1, 2, 3} a search for an odd number from 3 finds
        // 1.
        position = position + 1 < countOf(list) ? position + 1 : 0;
        ElementOf<L> element = elementAt(list, position);
        if (std::invoke(condition, element) || areEqual(element, current))
            return element;
    }
}

template <Indexable L>
ElementOf<L> circularNext(const L& list, const ElementOf<L>& current) {
    // The condition accepts the first candidate, so this is a single step; a list of one gives its
    // own element back.
    return circularNext(list, current, [](const auto&) { return true; });
}

}  // namespace ZuEngine::ExtendedListExtension

/// Longer copies of an array; the arguments stay as they are.
namespace ZuEngine::ArrayExtension {

// std::type_identity_t keeps `item` out of type deduction, so a string literal can be added to a
// vector of std::string.
template <class T>
[[nodiscard]] std::vector<T> add(std::vector<T> arr, std::type_identity_t<T> item) {
    arr.push_back(std::move(item));
    return arr;
}

template <class T>
[[nodiscard]] std::vector<T> addRange(std::vector<T> arr1, const std::vector<T>& arr2) {
    // `arr1` is a separate copy, so passing the same vector for both arguments does not insert a
    // vector's own range into itself.
    arr1.insert(arr1.end(), arr2.begin(), arr2.end());
    return arr1;
}

}  // namespace ZuEngine::ArrayExtension
