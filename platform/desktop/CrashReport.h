#pragma once

namespace Platform {

/// From here on a crash prints the version, the crash metadata and the call stack before the process dies.
void installCrashReport();

}  // namespace Platform
