#pragma once

namespace Platform {

/// From here on a crash prints the version, the crash metadata and the call stack before the process dies. Installing
/// it again changes nothing.
void installCrashReport();

}  // namespace Platform
