#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace ZuEngine::EnumeratorExtension {

/// Guards a routine: a failure ends it and goes to `onFailure`, or nowhere if that is empty. The routines that it
/// awaits are guarded alike, so it goes on after one of them has failed.
template <class Routine>
Routine catchWith(Routine enumerator, std::function<void(const std::exception_ptr&)> onFailure) {
    if (!onFailure)
        onFailure = [](const std::exception_ptr&) {};
    enumerator.setFailureHandler(std::move(onFailure));
    return enumerator;
}

}  // namespace ZuEngine::EnumeratorExtension
