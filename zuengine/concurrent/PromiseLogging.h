#pragma once

#include <exception>
#include <typeinfo>

/// The warning about rejected promises that nobody listens to.
namespace ZuEngine::PromiseLogging {

/// Silences exactly this type, not those derived from it. FutureAbortedException is muted from the start.
void mute(const std::type_info& failureType);

void reportUnhandled(const std::exception_ptr& failure);

}  // namespace ZuEngine::PromiseLogging
