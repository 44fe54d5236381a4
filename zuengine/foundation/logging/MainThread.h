#pragma once

#include <functional>

/// How the library, which knows no frame loop, hands work to the main thread. The engine side installs the executor.
namespace ZuEngine::MainThread {

using Action = std::function<void()>;
/// Queues an action for the main thread and returns at once. It is called from any thread.
using Executor = std::function<void(Action)>;

/// Actions posted while there is no executor wait, and are handed to the next one in order.
void setExecutor(Executor executor);

void post(Action action);

}  // namespace ZuEngine::MainThread
