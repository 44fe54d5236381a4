#pragma once

#include "platform/services/backend/BackendError.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <string>
#include <utility>

namespace Platform {

/// Ends a call to the local backend with that error, and undoes what the call has changed.
class Refusal : public ZuEngine::Exception {
public:
    Refusal(BackendErrorCode code, std::string message) : Exception(std::move(message)), code(code) {}

    BackendErrorCode code;
};

}  // namespace Platform
