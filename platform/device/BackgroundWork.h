#pragma once

#include <chrono>
#include <memory>

/// Counts the saves and loads that are under way on other threads. Scripted play ends a frame only when there are
/// none, so that their results always arrive in the same frame. The real game never waits. Any thread.
namespace Platform::BackgroundWork {

/// The work counts until the last copy dies.
using Hold = std::shared_ptr<void>;

/// Take it before the job is queued, and let it go after the job's result has been posted to the main thread.
[[nodiscard]] Hold hold();

/// False if some work is still held when the patience runs out.
bool waitUntilFinished(std::chrono::milliseconds patience);

}  // namespace Platform::BackgroundWork
