#include "zustage/services/storage/cache/CacheStorageBase.h"

#include <algorithm>

namespace ZuStage {

using namespace ZuEngine;

CacheStorageBase::CacheStorageBase(std::size_t maxConcurrentDownload, int maxRetryCount)
    : downloadSlots(maxConcurrentDownload), ticketPool(maxConcurrentDownload), maxRetryCount(maxRetryCount) {}

Future<Bytes> CacheStorageBase::download(const std::string& fullPath, CacheDownloadPriority priority,
                                         const DownloadStep& afterDownload) {
    const TaskPtr task = cacheDownloadFile(fullPath, priority);
    if (!task->downloadFuture)
        task->downloadFuture = afterDownload ? afterDownload(task->downloaded()) : task->downloaded();

    // Decided for each request: one that joins a finished prefetch must not be handed undeciphered bytes.
    const bool readsFile = priority == CacheDownloadPriority::RequestImmediately;
    const Future<Bytes> file = readsFile ? readDownloadedDataAsync(task->downloadFuture) : task->downloadFuture;
    tryStartDownload(task);
    return file;
}

CacheStorageBase::TaskPtr CacheStorageBase::cacheDownloadFile(const std::string& fullPath,
                                                              CacheDownloadPriority priority) {
    const auto matches = [&](const TaskPtr& task) { return task && task->fullPath() == fullPath; };

    TaskPtr task;
    if (const auto pending = std::ranges::find_if(pendingDownloadTasks, matches);
        pending != pendingDownloadTasks.end()) {
        task = *pending;
        pendingDownloadTasks.erase(pending);
    } else if (const auto slot = std::ranges::find_if(downloadSlots, matches); slot != downloadSlots.end()) {
        task = *slot;
    } else {
        return createTask(fullPath, priority);
    }
    task->priority = std::max(task->priority, priority);
    return task;
}

CacheStorageBase::TaskPtr CacheStorageBase::createTask(const std::string& fullPath, CacheDownloadPriority priority) {
    auto task = std::make_shared<CacheDownloadTask>(fullPath, priority, maxRetryCount);
    task->downloaded().onComplete([weakStorage = lifetime.watch(this), weakTask = std::weak_ptr(task)] {
        const auto storage = weakStorage.lock();
        if (const auto ended = weakTask.lock(); storage && ended) {
            ended->releaseTicket(storage->ticketPool);
            storage->startNextDownload();
        }
    });
    return task;
}

void CacheStorageBase::tryStartDownload(const TaskPtr& task) {
    if (std::ranges::find(downloadSlots, task) != downloadSlots.end())
        return;

    auto ticket = ticketPool.acquireTicket();
    if (!ticket) {
        tryBumpTask(task->priority);
        ticket = ticketPool.acquireTicket();
    }
    if (!ticket)
        return addPending(task);

    downloadSlots[ticket->index] = task;
    task->start(*ticket);
}

void CacheStorageBase::tryBumpTask(CacheDownloadPriority priority) {
    // No ticket is free, so every slot holds a running download.
    const auto slot =
        std::ranges::find_if(downloadSlots, [&](const TaskPtr& task) { return task->priority < priority; });
    if (slot == downloadSlots.end())
        return;
    (*slot)->abort();
    (*slot)->releaseTicket(ticketPool);
    addPending(std::move(*slot));
}

void CacheStorageBase::addPending(TaskPtr task) {
    const auto lessUrgent = std::ranges::find_if(
        pendingDownloadTasks, [&](const TaskPtr& pending) { return pending->priority < task->priority; });
    pendingDownloadTasks.insert(lessUrgent, std::move(task));
}

void CacheStorageBase::startNextDownload() {
    if (pendingDownloadTasks.empty())
        return;
    const TaskPtr next = pendingDownloadTasks.front();
    if (cacheFull() && next->priority == CacheDownloadPriority::Prefetch)
        return;
    pendingDownloadTasks.erase(pendingDownloadTasks.begin());
    tryStartDownload(next);
}

}  // namespace ZuStage
