#pragma once

/// Futures belong to the main thread, and take no lock there. Another thread that completes a future, registers on it
/// or reads it takes one lock for the moment of the change, as does the main thread where it registers on a future
/// that another thread may be completing (`ThreadUtil::currentThreadResolve`); handlers run outside that lock.
namespace ZuEngine::FutureThreads {

/// Makes the calling thread the main one, for good. Until a thread is, every thread takes the lock.
void setMainThread();
bool isMainThread();

}  // namespace ZuEngine::FutureThreads
