#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <optional>

namespace ZuEngine {

/// The natural order of T, which goes with Equality: its own `CompareTo`, else its `<`. Absent values and not-a-number
/// come first. The call operator makes a comparer usable as the "less" of a standard container.
template <class T>
struct DefaultComparer {
    /// Negative, zero or positive as x comes before, together with or after y.
    static int Compare(const T& x, const T& y) {
        if constexpr (requires { x.CompareTo(y); })
            return x.CompareTo(y);
        else {
            if constexpr (std::floating_point<T>)
                if (std::isnan(x) || std::isnan(y))
                    return int{std::isnan(y)} - int{std::isnan(x)};
            return x < y ? -1 : y < x ? 1 : 0;
        }
    }

    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }
};

template <class T>
int compareValues(const T& x, const T& y) {
    return DefaultComparer<T>::Compare(x, y);
}

/// Orders what may be absent by its content, never by its address.
template <class T>
struct NullableComparer {
    static int Compare(const T& x, const T& y) {
        return x && y ? compareValues(*x, *y) : int{static_cast<bool>(x)} - int{static_cast<bool>(y)};
    }

    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }
};

template <class T>
struct DefaultComparer<std::optional<T>> : NullableComparer<std::optional<T>> {};
template <class T>
struct DefaultComparer<std::shared_ptr<T>> : NullableComparer<std::shared_ptr<T>> {};
template <class T>
struct DefaultComparer<std::unique_ptr<T>> : NullableComparer<std::unique_ptr<T>> {};

/// The natural order of T, descending.
template <class T>
struct InversedComparer {
    static int Compare(const T& x, const T& y) { return compareValues(y, x); }

    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }
};

}  // namespace ZuEngine
