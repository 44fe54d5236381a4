#pragma once

#include <functional>
#include <utility>
#include <variant>

namespace ZuEngine {

template <class A>
struct Left {
    A value;
};

template <class B>
struct Right {
    B value;
};

/// A result that is one of two things, even if both have the same type.
template <class A, class B>
class Either {
public:
    Either(Left<A> left) : content(std::move(left)) {}
    Either(Right<B> right) : content(std::move(right)) {}

    /// Calls the function for the case that is held, and returns its result if it has one.
    template <class OnLeft, class OnRight>
    auto match(OnLeft&& onLeft, OnRight&& onRight) const {
        const auto* left = std::get_if<Left<A>>(&content);
        return left ? std::invoke(onLeft, left->value) : std::invoke(onRight, std::get<Right<B>>(content).value);
    }

private:
    std::variant<Left<A>, Right<B>> content;
};

namespace Eithers {

template <class A, class B>
Either<A, B> left(A value) {
    return Left<A>{std::move(value)};
}

template <class A, class B>
Either<A, B> right(B value) {
    return Right<B>{std::move(value)};
}

/// Narrows a function of either case to a function of the left one.
template <class A, class B, class T>
std::function<T(A)> left(std::function<T(Either<A, B>)> fn) {
    return [fn = std::move(fn)](A value) { return fn(Left<A>{std::move(value)}); };
}

/// Narrows a function of either case to a function of the right one.
template <class A, class B, class T>
std::function<T(B)> right(std::function<T(Either<A, B>)> fn) {
    return [fn = std::move(fn)](B value) { return fn(Right<B>{std::move(value)}); };
}

}  // namespace Eithers

}  // namespace ZuEngine
