#pragma once

#include "zuengine/concurrent/FailureCause.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZuEngine {

template <class T = void>
class Validation;

/// The outcome of an operation that yields no value: a success or a failure. Every typed outcome is one too.
template <>
class Validation<void> {
public:
    using ValueType = void;

    static Validation success() { return {}; }
    static Validation failure(const FailureCause& cause) { return Validation(cause); }

    bool hasException() const { return failed; }
    /// Null for a success.
    const std::exception_ptr& exception() const { return cause; }

protected:
    Validation() = default;
    explicit Validation(const FailureCause& cause) : cause(cause.get()), failed(true) {}

private:
    std::exception_ptr cause;
    bool failed = false;
};

/// A value or a failure: what a completed future holds, and the answer of a command that may be refused.
template <class T>
class Validation : public Validation<void> {
public:
    using ValueType = T;

    static Validation success(T value) { return Validation(std::in_place, std::move(value)); }
    static Validation failure(const FailureCause& cause) { return Validation(cause); }

    /// Runs `getValue` at once and holds what it returns or throws.
    template <std::invocable F>
    static Validation of(F getValue) {
        try {
            return success(getValue());
        } catch (...) {
            return failure(std::current_exception());
        }
    }

    /// A failure reads as the default of T. If T has none, the failure is thrown.
    const T& value() const {
        if (content)
            return *content;
        if constexpr (std::default_initializable<T>) {
            static const T none{};
            return none;
        } else {
            std::rethrow_exception(exception() ? exception() : std::make_exception_ptr(NullReferenceException()));
        }
    }

    template <std::invocable<const T&> F>
    auto map(F func) const {
        using Result = Validation<std::decay_t<std::invoke_result_t<F, const T&>>>;
        return content ? Result::success(func(*content)) : Result::failure(exception());
    }

    /// As map, but what `func` throws becomes the failure.
    template <std::invocable<const T&> F>
    auto tryMap(F func) const {
        using Result = Validation<std::decay_t<std::invoke_result_t<F, const T&>>>;
        return content ? Result::of([&] { return func(*content); }) : Result::failure(exception());
    }

    template <std::invocable<const T&> F>
    auto flatmap(F func) const {
        using Result = std::decay_t<std::invoke_result_t<F, const T&>>;
        return content ? func(*content) : Result::failure(exception());
    }

    std::string toString() const { return content ? toText(*content) : messageOf(exception()); }

private:
    Validation(std::in_place_t, T value) : content(std::in_place, std::move(value)) {}
    explicit Validation(const FailureCause& cause) : Validation<void>(cause) {}

    std::optional<T> content;
};

namespace Validations {

/// All the values in order, or the first failure. Every failure is logged as an error.
template <class T>
Validation<std::vector<T>> batch(const std::vector<Validation<T>>& validations) {
    std::vector<T> values;
    const Validation<T>* firstFailure = nullptr;
    for (const Validation<T>& validation : validations) {
        if (!validation.hasException()) {
            values.push_back(validation.value());
            continue;
        }
        LogUtil::logError(describe(validation.exception()));
        if (!firstFailure)
            firstFailure = &validation;
    }
    return firstFailure ? Validation<std::vector<T>>::failure(firstFailure->exception())
                        : Validation<std::vector<T>>::success(std::move(values));
}

/// As batch, with the lists joined into one.
template <class T>
Validation<std::vector<T>> batchMany(const std::vector<Validation<std::vector<T>>>& validations) {
    return batch(validations).map([](const std::vector<std::vector<T>>& lists) {
        std::vector<T> values;
        for (const std::vector<T>& list : lists)
            values.insert(values.end(), list.begin(), list.end());
        return values;
    });
}

}  // namespace Validations

}  // namespace ZuEngine
