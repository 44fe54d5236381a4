#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

/// Calling callbacks that may be absent.
namespace ZuEngine::ActionExtension {

/// Calls a copy of the callback, so that it may replace itself or destroy its holder.
template <class... Params, class... Args>
void dispatch(std::function<void(Params...)> action, Args&&... args) {
    if (action)
        action(std::forward<Args>(args)...);
}

/// Empties the slot before the call, so a callback that the call stores there stays.
template <class... Params, class... Args>
void dispatchAndClear(std::function<void(Params...)>& action, Args&&... args) {
    ActionExtension::dispatch(std::exchange(action, nullptr), std::forward<Args>(args)...);
}

/// A callback that passes on only its first call, even if that fails. Its copies count as one.
template <class Action>
auto onceOnly(Action act) {
    return [pending = std::make_shared<std::optional<Action>>(std::move(act))](auto&&... args) {
        if (!*pending)
            return;
        Action action = std::move(**pending);
        pending->reset();
        if constexpr (std::assignable_from<Action&, std::nullptr_t>)
            if (!action)
                throw NullReferenceException("The callback is absent.");
        action(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace ZuEngine::ActionExtension
