#pragma once

#include <string>

namespace Testing {

/// Starts an X server of the test's own, which ends with the test's process at the latest, and points SDL at it.
/// Gives "" once it runs, or why it did not start. The tests of one process share the first server.
std::string startVirtualDisplay();

}  // namespace Testing
