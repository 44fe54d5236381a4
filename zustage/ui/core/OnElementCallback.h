#pragma once

#include "zustage/ui/core/PropertyMap.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace ZuStage {

/// The way back from a widget to its element: a property that a binder looks up and calls at the moment of an event.
/// The sender is as a rule the binder, as a Handle<Component>. Copies share one function.
class OnElementCallback {
public:
    using Arguments = std::span<const Value>;
    using Function = std::function<void(const Value& sender, Arguments args)>;

    OnElementCallback() = default;
    OnElementCallback(std::nullptr_t) {}
    explicit OnElementCallback(Function function);

    /// Hands the event's first arguments to a handler that takes them by type, and drops the rest.
    template <class... Ts>
    static OnElementCallback unpacking(std::function<void(Ts...)> handler) {
        if (!handler)
            return {};
        return OnElementCallback([handler = std::move(handler)](const Value&, Arguments args) {
            [&]<std::size_t... index>(std::index_sequence<index...>) {
                handler(propertyAs<std::remove_cvref_t<Ts>>(argumentAt(args, index))...);
            }
            (std::index_sequence_for<Ts...>{});
        });
    }

    /// Fails if the event has no such argument.
    static const Value& argumentAt(Arguments args, std::size_t index);

    /// Does nothing if null. The function survives the call, whatever it destroys.
    void operator()(const Value& sender, Arguments args = {}) const;

    template <class... Ts>
    void dispatch(const Value& sender, Ts&&... arguments) const {
        const std::array<Value, sizeof...(Ts)> args{Value(std::forward<Ts>(arguments))...};
        (*this)(sender, args);
    }

    explicit operator bool() const { return function != nullptr; }
    bool operator==(const OnElementCallback&) const = default;

private:
    std::shared_ptr<const Function> function;
};

}  // namespace ZuStage
