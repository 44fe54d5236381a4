#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZuEngine {

/// Whether `==` really works on T. The standard containers declare it even for elements that lack it.
template <class T>
inline constexpr bool hasEquality = std::equality_comparable<T>;
template <class T>
inline constexpr bool hasEquality<std::vector<T>> = hasEquality<T>;
template <class A, class B>
inline constexpr bool hasEquality<std::pair<A, B>> = hasEquality<A>&& hasEquality<B>;
template <class... Ts>
inline constexpr bool hasEquality<std::tuple<Ts...>> = (hasEquality<Ts> && ...);

/// The one equality of all containers: values by value, records (held by pointer) by identity. Not-a-number equals
/// itself, so that it can be found again. Values of a type without `==` are never equal.
template <class T>
struct Equality {
    bool operator()([[maybe_unused]] const T& a, [[maybe_unused]] const T& b) const {
        if constexpr (std::floating_point<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else if constexpr (hasEquality<T>)
            return a == b;
        else
            return false;
    }
};

template <class T>
bool areEqual(const T& a, const T& b) {
    return Equality<T>{}(a, b);
}

template <class... Ts>
std::size_t hashOf(const Ts&... values);

/// The hash that goes with Equality: a type's own `hash()`, else that of its tuple parts, else std::hash.
template <class T>
struct Hash {
    std::size_t operator()(const T& value) const {
        if constexpr (requires { value.hash(); })
            return static_cast<std::size_t>(value.hash());
        else if constexpr (requires { std::tuple_size<T>::value; })
            return std::apply([](const auto&... parts) { return hashOf(parts...); }, value);
        else
            return std::hash<T>{}(value);
    }
};

template <class T>
struct Hash<std::optional<T>> {
    std::size_t operator()(const std::optional<T>& value) const { return value ? Hash<T>{}(*value) : 0; }
};

/// One hash of several values, for writing a `hash()`.
template <class... Ts>
std::size_t hashOf(const Ts&... values) {
    std::size_t seed = 0;
    ((seed ^= Hash<Ts>{}(values) + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

}  // namespace ZuEngine
