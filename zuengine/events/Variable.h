#pragma once

#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/SmartEvent.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace ZuEngine {

/// What the owner of a Variable hands out. Subscribing never replays the present value.
template <class T>
class IVariable {
public:
    using Handler = typename Event<T>::Callback;

    virtual ~IVariable() = default;

    /// The variable keeps the subscription, so the handler must not capture anything raw that dies before it.
    virtual void handle(Handler handler) const = 0;
    /// The caller keeps the subscription.
    virtual Registration explicitHandle(Handler handler) const = 0;
    /// Ends every subscription made through `handle`, whoever made it.
    virtual void unhandle() const = 0;

    virtual const T& getValue() const = 0;
};

/// One value with a change event.
template <class T>
class Variable : public IVariable<T> {
public:
    using typename IVariable<T>::Handler;

    explicit Variable(T initialValue = T{}) : value(std::move(initialValue)) {}

    void handle(Handler handler) const final { registrations.addRegistration(explicitHandle(std::move(handler))); }
    Registration explicitHandle(Handler handler) const final { return _event.register_(std::move(handler)); }
    void unhandle() const final { registrations.unregister(); }

    const T& getValue() const final { return value; }

    /// Stores the value and then announces it, even if it is the one already held.
    virtual void setValue(T newValue) {
        value = std::move(newValue);
        _event.fire(value);
    }

    void setValueNoTrigger(T newValue) { value = std::move(newValue); }

    /// Ends the subscriptions of both kinds. The variable stays usable.
    void clear() {
        unhandle();
        _event.clear();
    }

    /// Teardown: afterwards only the value may be read.
    void unregister() { clear(); }

protected:
    SmartEvent<T> _event;

private:
    T value;
    mutable RegistrationGroup registrations;
};

/// A number that is no wider than N, so that taking it as an N loses nothing.
template <class Number, class N>
concept NoWiderThan = std::is_arithmetic_v<Number> && std::same_as<std::common_type_t<Number, N>, N>;

/// A variable that reads as a `Plain` number. Integers wrap around.
template <class T, class Plain = T>
class NumericVariable : public Variable<T> {
public:
    using Variable<T>::Variable;

    operator Plain() const { return static_cast<Plain>(this->getValue()); }

    // With another variable, the result is stored in the left one and announced.
    friend NumericVariable& operator+(NumericVariable& a, const NumericVariable& b) {
        a.setValue(wrapping<T>(std::plus(), a.getValue(), b.getValue()));
        return a;
    }
    friend NumericVariable& operator-(NumericVariable& a, const NumericVariable& b) {
        a.setValue(wrapping<T>(std::minus(), a.getValue(), b.getValue()));
        return a;
    }

    // With a plain number, nothing is stored.
    T operator+(NoWiderThan<T> auto b) const { return wrapping<T>(std::plus(), this->getValue(), b); }
    Plain operator-(NoWiderThan<Plain> auto b) const { return wrapping<Plain>(std::minus(), *this, b); }

private:
    template <class N, class Operation>
    static N wrapping(Operation operation, N a, N b) {
        if constexpr (std::integral<N>)
            return static_cast<N>(operation(std::make_unsigned_t<N>(a), std::make_unsigned_t<N>(b)));
        else
            return operation(a, b);
    }
};

using VariableInt = NumericVariable<int>;
using VariableFloat = NumericVariable<float>;
using VariableDouble = NumericVariable<double>;
using VariableLong = NumericVariable<std::int64_t, double>;

}  // namespace ZuEngine
