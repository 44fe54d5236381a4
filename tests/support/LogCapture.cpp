/*
 * Sends what is logged to lists that a test can read back. The constructor builds a sink for each
 * list and installs them through setLoggers.
 */
#include "tests/support/LogCapture.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Testing {

LogCapture::LogCapture() : entries(std::make_shared<Entries>()) {
    const auto into = [this](std::vector<std::string> Entries::*list) {
        // The sink copies the shared pointer, not `this`, so it can still write once the capture
        // is gone.
        return
            [entries = entries, list](const std::string& text, const auto&...) { ((*entries).*list).push_back(text); };
    };
    const auto message = into(&Entries::messages);
    const auto warning = into(&Entries::warnings);
    const auto error = into(&Entries::errors);
    ZuEngine::Logging::setLoggers(
        message, message, warning, warning, error, error,
        [keep = into(&Entries::exceptions)](const std::exception_ptr& failure) { keep(ZuEngine::describe(failure)); });
}

}  // namespace Testing
