#pragma once

#include <string>

namespace Platform {

/// Hands the address to the system's browser. Logs a warning if there is none.
void openInBrowser(const std::string& address);

}  // namespace Platform
