/*
 * Adds a failure handler that logs a given message as an error or an exception.
 */
#include "zuengine/concurrent/Future.h"

#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuEngine::Detail {

void logFailure(const FutureCore& future, std::string message, bool asException) {
    // The handler owns the message, as it may run after this call returns.
    future.addHandler(HandlerKind::Failure, [message = std::move(message), asException](const Outcome&) {
        if (asException)
            LogUtil::logException(std::make_exception_ptr(Exception(message)));
        else
            LogUtil::logError(message);
    });
}

}  // namespace ZuEngine::Detail
