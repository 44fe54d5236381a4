#pragma once

// Live folds of a list into one value.

#include "zuengine/observable/views/SingleSeqMutation.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace ZuEngine {

/// The elements folded from left to right, starting with the first; empty while the list is. Every change folds them
/// all again.
template <class T>
class ReducedSeq final : public SingleSeqMutation<T> {
public:
    ReducedSeq(Seq<T>& source, std::function<T(const T&, const T&)> fn) : reduceFn(std::move(fn)) {
        recalculate(source);
        this->followAnyChange(source, [this, &source] { recalculate(source); });
    }

private:
    void recalculate(const Seq<T>& source) {
        std::optional<T> result;
        for (const T& element : source)
            result.emplace(result ? reduceFn(*result, element) : element);
        this->showOrUnset(std::move(result));
    }

    std::function<T(const T&, const T&)> reduceFn;
};

/// The elements folded into `Result{}`. With a `removeFn` that undoes `addFn`, a change costs one or two steps; without
/// one, removals and updates fold the whole list again.
template <class T, class Result>
class AggregatedSeq final : public SingleSeqMutation<Result> {
public:
    using Step = std::function<Result(const Result&, const T&)>;

    AggregatedSeq(Seq<T>& source, Step add, Step remove) : addFn(std::move(add)), removeFn(std::move(remove)) {
        show(fold(source));
        this->follow(
            source, [this](int, const T& value) { show(addFn(this->content(), value)); },
            [this, &source](int, const T& old) { show(removeFn ? removeFn(this->content(), old) : fold(source)); },
            [this, &source](int, const T& value, const T& old) {
                show(removeFn ? addFn(removeFn(this->content(), old), value) : fold(source));
            });
    }

private:
    Result fold(const Seq<T>& source) const {
        Result result{};
        for (const T& element : source)
            result = addFn(result, element);
        return result;
    }

    void show(Result result) { this->singleSeq.setContent(std::move(result)); }

    Step addFn;
    Step removeFn;
};

/// `source | reduce(reduceFn)`
template <class ReduceFn>
auto reduce(ReduceFn reduceFn) {
    return ViewOperator{[reduceFn]<class T>(const SeqPtr<T>& source) -> SingleSeqPtr<T> {
        return std::make_shared<ReducedSeq<T>>(*source, reduceFn);
    }};
}

/// `source | aggregate<Result>(addFn, removeFn)`. Unless it is named, the result is of the elements' type.
template <class Named = void, class AddFn, class RemoveFn = std::nullptr_t>
auto aggregate(AddFn addFn, RemoveFn removeFn = nullptr) {
    return ViewOperator{[addFn, removeFn]<class T>(const SeqPtr<T>& source) {
        using Result = std::conditional_t<std::is_void_v<Named>, T, Named>;
        return SingleSeqPtr<Result>(std::make_shared<AggregatedSeq<T, Result>>(*source, addFn, removeFn));
    }};
}

}  // namespace ZuEngine
