/*
 * Warns about a failure that nobody took, unless its exact type is in a process-wide set of muted
 * types.
 */
#include "zuengine/concurrent/PromiseLogging.h"

#include "zuengine/concurrent/FutureAbortedException.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <set>
#include <typeindex>

namespace ZuEngine::PromiseLogging {
namespace {

std::set<std::type_index>& mutedTypes() {
    static auto* types = new std::set<std::type_index>{typeid(FutureAbortedException)};
    return *types;
}

}  // namespace

void mute(const std::type_info& failureType) {
    mutedTypes().insert(failureType);
}

void reportUnhandled(const std::exception_ptr& failure) {
    const auto* exception = exceptionAs<std::exception>(failure);
    // Dereferencing gives the dynamic type, so a subclass is looked up as itself and not as its
    // muted base. Failures without a std::exception all share typeid(void), and are muted together
    // under it.
    const std::type_info& type = exception ? typeid(*exception) : typeid(void);
    if (mutedTypes().contains(type))
        return;
    LogUtil::logWarning(fmt::format("Unhandled Promise Failure Type: {} Message: {}",
                                    boost::core::demangle(type.name()), messageOf(failure)));
}

}  // namespace ZuEngine::PromiseLogging
