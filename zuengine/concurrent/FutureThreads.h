#pragma once

/// Futures belong to the main thread, and take no lock there. What the lock guards is one crossing: another thread
/// completes a future while the main thread registers on it or reads its progress through the forms across threads
/// (`ThreadUtil::currentThreadResolve`), and such a read takes the lock also for the futures beneath that the progress
/// follows. Every thread but the main one takes the lock for any change or read, for the moment of it; handlers run
/// outside it. A future that the main thread completes, or touches in the ordinary way, is not guarded: no other thread
/// may touch it meanwhile, and results go back through the main thread's executor. A failure that another thread
/// completes with nothing to take it is reported from the main thread, which may be registering on it at that moment.
namespace ZuEngine::FutureThreads {

/// Makes the calling thread the main one, for good. Until a thread is, every thread takes the lock.
void setMainThread();
bool isMainThread();

}  // namespace ZuEngine::FutureThreads
