#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <string>

namespace ZuStage {

/// Something was asked for under a key that has not been set up.
class NotInitializedException : public ZuEngine::Exception {
public:
    explicit NotInitializedException(const std::string& key) : Exception(key + " is not initialized") {}
};

}  // namespace ZuStage
