#pragma once

#include "zuengine/foundation/core/Lifetime.h"
#include "zustage/services/storage/ICacheStorage.h"
#include "zustage/services/storage/cache/CacheDownloadTask.h"
#include "zustage/services/storage/cache/CacheDownloadTicketPool.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZuStage {

/// The download queue of every cache storage: a few slots, filled by priority, where an urgent download displaces a
/// less urgent one. A finished download stays in its slot until that is needed, and so answers for its address again,
/// even with a failure. Downloads stop with the storage and leave their futures pending.
class CacheStorageBase : public virtual ICacheStorage {
protected:
    CacheStorageBase(std::size_t maxConcurrentDownload, int maxRetryCount);

    static CacheDownloadPriority priorityOf(bool downloadOnly) {
        return downloadOnly ? CacheDownloadPriority::RequestDownloadOnly : CacheDownloadPriority::RequestImmediately;
    }

    using DownloadStep = std::function<ZuEngine::Future<Bytes>(const ZuEngine::Future<Bytes>& downloaded)>;

    /// Starts or joins the download of an address. `afterDownload` is applied once, however many ask for the file.
    ZuEngine::Future<Bytes> download(const std::string& fullPath, CacheDownloadPriority priority,
                                     const DownloadStep& afterDownload = {});

    /// What a caller that wants the file at once gets of a download.
    virtual ZuEngine::Future<Bytes> readDownloadedDataAsync(const ZuEngine::Future<Bytes>& data) { return data; }

    ZuEngine::Lifetime lifetime;

private:
    using TaskPtr = std::shared_ptr<CacheDownloadTask>;

    TaskPtr cacheDownloadFile(const std::string& fullPath, CacheDownloadPriority priority);
    TaskPtr createTask(const std::string& fullPath, CacheDownloadPriority priority);
    void tryStartDownload(const TaskPtr& task);
    void tryBumpTask(CacheDownloadPriority priority);
    void addPending(TaskPtr task);
    void startNextDownload();

    std::vector<TaskPtr> downloadSlots;
    std::vector<TaskPtr> pendingDownloadTasks;  // the most urgent first, and then by arrival
    CacheDownloadTicketPool ticketPool;
    int maxRetryCount;
};

}  // namespace ZuStage
