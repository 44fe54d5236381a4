#pragma once

#include <string>

namespace Platform {

/// Hands the address to the system's browser, and says whether there was one to take it. Logs a warning if not.
bool openInBrowser(const std::string& address);

}  // namespace Platform
