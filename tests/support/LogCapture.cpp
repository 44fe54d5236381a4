#include "tests/support/LogCapture.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace Testing {

LogCapture::LogCapture() : entries(std::make_shared<Entries>()) {
    ZuEngine::LogUtil::setLoggers(
        [log = entries](const std::string& text) { log->messages.push_back(text); },
        [log = entries](const std::string& text) { log->warnings.push_back(text); },
        [log = entries](const std::string& text) { log->errors.push_back(text); },
        [log = entries](const std::exception_ptr& failure) { log->exceptions.push_back(ZuEngine::describe(failure)); });
}

}  // namespace Testing
