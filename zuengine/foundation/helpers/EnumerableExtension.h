#pragma once

#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/foundation/core/SlotSet.h"
#include "zuengine/foundation/helpers/ZipView.h"
#include "zuengine/foundation/pools/CollectionPools.h"

#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace ZuEngine {

/// The elements of anything that a range-based `for` can walk.
template <class Sequence>
using ValueOf = std::remove_cvref_t<decltype(*std::begin(std::declval<Sequence&>()))>;

/// What a selector makes of its arguments, as a value.
template <class Fn, class... Args>
using Selected = std::remove_cvref_t<std::invoke_result_t<Fn&, const Args&...>>;

/// Operations over anything that can be walked from its start; positions count from 0 in that order. Callbacks must
/// not change the sequence: for that there is ListExtension, which walks by position.
namespace EnumerableExtension {

// Collecting

template <class Sequence, class Predicate, class Select = std::identity>
auto toListWhere(Sequence&& enumerable, Predicate predicate, Select selectFn = {}) {
    std::vector<Selected<Select, ValueOf<Sequence>>> result;
    for (const auto& element : enumerable)
        if (std::invoke(predicate, element))
            result.push_back(std::invoke(selectFn, element));
    return result;
}

template <class Sequence, class Select = std::identity>
auto toList(Sequence&& enumerable, Select selectFn = {}) {
    std::vector<Selected<Select, ValueOf<Sequence>>> result;
    if constexpr (std::ranges::sized_range<Sequence>)
        result.reserve(std::ranges::size(enumerable));
    for (const auto& element : enumerable)
        result.push_back(std::invoke(selectFn, element));
    return result;
}

/// A list without spare capacity.
template <class Sequence, class Select = std::identity>
auto toArray(Sequence&& enumerable, Select selectFn = {}) {
    auto result = EnumerableExtension::toList(enumerable, std::move(selectFn));
    result.shrink_to_fit();
    return result;
}

template <class Sequence, class Select = std::identity>
auto toSet(Sequence&& enumerable, Select selectFn = {}) {
    SlotSet<Selected<Select, ValueOf<Sequence>>> result;
    for (const auto& element : enumerable)
        result.add(std::invoke(selectFn, element));
    return result;
}

template <class T, class Sequence>
void addRange(SlotSet<T>& set, Sequence&& values) {
    for (const auto& value : values)
        set.add(value);
}

/// Empties both lists, then deals the elements out between them.
template <class Sequence, class Predicate, class T>
void partition(Sequence&& enumerable, Predicate filter, std::vector<T>& trueList, std::vector<T>& falseList) {
    trueList.clear();
    falseList.clear();
    for (const auto& element : enumerable)
        (std::invoke(filter, element) ? trueList : falseList).push_back(element);
}

// Walking

template <class Sequence, class Action>
void forEach(Sequence&& sequence, Action action) {
    for (auto&& element : sequence)
        std::invoke(action, element);
}

template <class Sequence, class Action>
void forEachIdx(Sequence&& sequence, Action action) {
    int position = 0;
    for (auto&& element : sequence)
        action(position++, element);
}

// Searching; a position is -1 if there is no match

template <class Sequence, class Predicate>
int firstIndexOf(Sequence&& enumerable, Predicate predicate) {
    int position = 0;
    for (const auto& element : enumerable) {
        if (std::invoke(predicate, element))
            return position;
        ++position;
    }
    return -1;
}

template <class Sequence, std::invocable<const ValueOf<Sequence>&> Select,
          class Equal = Equality<Selected<Select, ValueOf<Sequence>>>>
int indexOf(Sequence&& enumerable, const Selected<Select, ValueOf<Sequence>>& element, Select keySelector,
            Equal comparer = {}) {
    return EnumerableExtension::firstIndexOf(
        enumerable, [&](const auto& candidate) { return comparer(std::invoke(keySelector, candidate), element); });
}

template <class Sequence,
          std::predicate<const ValueOf<Sequence>&, const ValueOf<Sequence>&> Equal = Equality<ValueOf<Sequence>>>
int indexOf(Sequence&& enumerable, const ValueOf<Sequence>& element, Equal comparer = {}) {
    return EnumerableExtension::indexOf(enumerable, element, std::identity{}, std::move(comparer));
}

/// Whether no two elements have the same key.
template <class Sequence, class Select = std::identity>
bool isDistinct(Sequence&& enumerable, Select selectFn = {}) {
    using Pool = HashSetPool<Selected<Select, ValueOf<Sequence>>>;
    auto seen = Pool::pop();
    const int repeat = EnumerableExtension::firstIndexOf(
        enumerable, [&](const auto& element) { return !seen->add(std::invoke(selectFn, element)); });
    Pool::push(std::move(seen));
    return repeat < 0;
}

// Extremes; the first of equals wins, and an empty sequence gives the default value

/// The element whose key comes first in `Order`.
template <template <class> class Order, class Sequence, class Select>
auto firstMinMaxElement(Sequence&& sequence, Select selector) {
    using Element = ValueOf<Sequence>;
    using Key = Selected<Select, Element>;
    std::optional<std::pair<Element, Key>> best;
    for (const auto& element : sequence) {
        Key key = std::invoke(selector, element);
        if (!best || Order<Key>::Compare(key, best->second) < 0)
            best.emplace(element, std::move(key));
    }
    return best ? std::move(best->first) : Element{};
}

template <class Sequence, class Select>
auto firstMinElement(Sequence&& sequence, Select selector) {
    return firstMinMaxElement<DefaultComparer>(sequence, std::move(selector));
}

template <class Sequence, class Select>
auto firstMaxElement(Sequence&& sequence, Select selector) {
    return firstMinMaxElement<InversedComparer>(sequence, std::move(selector));
}

/// The selected value that comes first in `Order`, passing over absent ones.
template <template <class> class Order, class Sequence, class Select>
auto minMaxOrDefault(Sequence&& sequence, Select selector) {
    using Result = Selected<Select, ValueOf<Sequence>>;
    std::optional<Result> best;
    for (const auto& element : sequence) {
        Result value = std::invoke(selector, element);
        if constexpr (std::derived_from<DefaultComparer<Result>, NullableComparer<Result>>)
            if (!value)
                continue;
        if (!best || Order<Result>::Compare(value, *best) < 0)
            best.emplace(std::move(value));
    }
    return best ? std::move(*best) : Result{};
}

template <class Sequence, class Select>
auto minOrDefault(Sequence&& sequence, Select selector) {
    return minMaxOrDefault<DefaultComparer>(sequence, std::move(selector));
}

template <class Sequence, class Select>
auto maxOrDefault(Sequence&& sequence, Select selector) {
    return minMaxOrDefault<InversedComparer>(sequence, std::move(selector));
}

// Zipping; lazy, so a source that is not a temporary must outlive the result

/// `zipFn` of the elements at the same place, up to the end of the shorter source.
template <std::ranges::viewable_range A, std::ranges::viewable_range B, class Zip>
auto zipWith(A&& ea, B&& eb, Zip zipFn) {
    return ZipView(std::views::all(std::forward<A>(ea)), std::views::all(std::forward<B>(eb)), std::move(zipFn));
}

/// Pairs of (element, `selectFn` of it).
template <std::ranges::viewable_range Sequence, class Select>
auto zipWith(Sequence&& e, Select selectFn) {
    return EnumerableExtension::zipWith(std::forward<Sequence>(e), std::views::iota(0),
                                        [selectFn = std::move(selectFn)](const auto& element, int) {
                                            return ImmutablePair(element, std::invoke(selectFn, element));
                                        });
}

/// Pairs of (position, element).
template <std::ranges::viewable_range Sequence>
auto zipWithIndex(Sequence&& e) {
    return EnumerableExtension::zipWith(
        std::forward<Sequence>(e), std::views::iota(0),
        [](const auto& element, int position) { return ImmutablePair(position, element); });
}

}  // namespace EnumerableExtension

}  // namespace ZuEngine
