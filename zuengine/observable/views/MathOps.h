#pragma once

// Live counts, sums and maxima of a list.

#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/SingleSeqMutation.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace ZuEngine {

/// The number of elements of a list.
class CountSingleSeq final : public SingleSeqMutation<int> {
public:
    template <class T>
    explicit CountSingleSeq(Seq<T>& source) {
        const auto recount = [this, &source] { singleSeq.setContent(source.Count()); };
        recount();
        followAnyChange(source, recount);
    }
};

/// The sum of a number taken from each element. It is adjusted, never summed again, so a floating-point sum keeps its
/// rounding; an integer sum wraps around.
template <class Number>
class SumSingleSeq final : public SingleSeqMutation<Number> {
    static_assert(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>, "only plain numbers are summed");

public:
    template <class T>
    SumSingleSeq(Seq<T>& source, std::function<Number(const T&)> sumFn) {
        this->singleSeq.setContent(0);
        for (const T& element : source)
            adjust(sumFn(element), 0);
        this->follow(
            source, [this, sumFn](int, const T& value) { adjust(sumFn(value), 0); },
            [this, sumFn](int, const T& old) { adjust(0, sumFn(old)); },
            [this, sumFn](int, const T& value, const T& old) {
                const Number gained = sumFn(value);
                adjust(gained, sumFn(old));
            });
    }

private:
    void adjust(Number gained, Number lost) {
        Number sum = this->content();
        if constexpr (std::integral<Number>) {
            using Wrapping = std::make_unsigned_t<Number>;
            sum = static_cast<Number>(Wrapping(sum) + Wrapping(gained) - Wrapping(lost));
        } else {
            sum += gained - lost;
        }
        this->singleSeq.setContent(sum);
    }
};

using SumIntSingleSeq = SumSingleSeq<int>;
using SumFloatSingleSeq = SumSingleSeq<float>;

/// The largest element of a list, the first among equals; empty while the list is.
template <class T>
class MaxSingleSeq final : public SingleSeqMutation<T> {
public:
    explicit MaxSingleSeq(Seq<T>& source) {
        getMax(source);
        this->follow(
            source, [this](int, const T& value) { raiseTo(value); },
            [this, &source](int, const T& old) {
                if (isMax(old))
                    getMax(source);
            },
            [this, &source](int, const T& value, const T& old) {
                if (!raiseTo(value) && isMax(old))
                    getMax(source);
            });
    }

private:
    bool raiseTo(const T& value) {
        if (this->hasContent() && !(this->content() < value))
            return false;
        this->singleSeq.setContent(value);
        return true;
    }

    bool isMax(const T& value) const {
        const std::optional<T> max = this->tryGetContent();
        return max && !(value < *max) && !(*max < value);
    }

    void getMax(const Seq<T>& source) {
        std::optional<T> max;
        for (const T& element : source)
            if (!max || *max < element)
                max = element;
        this->showOrUnset(std::move(max));
    }
};

/// `source | countBy()`: how many elements there are.
inline auto countBy() {
    return ViewOperator{[]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<int> {
        return std::make_shared<CountSingleSeq>(*source);
    }};
}

/// `source | countBy(filter)`: how many elements pass.
template <class Filter>
auto countBy(Filter filter) {
    return ViewOperator{[filter]<class T>(const SeqPtr<T>& source) { return source | filterBy(filter) | countBy(); }};
}

/// `source | sumBy(sumFn)`, or `numbers | sumBy()`.
template <class SumFn = std::identity>
auto sumBy(SumFn sumFn = {}) {
    return ViewOperator{[sumFn]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<ResultOf<SumFn, T>> {
        using Number = ResultOf<SumFn, T>;
        return std::make_shared<SumSingleSeq<Number>>(*source, std::function<Number(const T&)>(sumFn));
    }};
}

/// `source | maxBy()`: the largest element by its own `<`.
inline auto maxBy() {
    return ViewOperator{
        []<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<T> { return std::make_shared<MaxSingleSeq<T>>(*source); }};
}

}  // namespace ZuEngine
