#pragma once

#include "platform/net/Http.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/services/storage/IAssetStorage.h"
#include "zustage/services/storage/cache/CacheDownloadTicketPool.h"

#include <memory>
#include <optional>
#include <string>

namespace ZuStage {

/// In rising urgency.
enum class CacheDownloadPriority { Prefetch, RequestDownloadOnly, RequestImmediately };

/// The download of one address, through its retries and through being set aside for more urgent ones.
class CacheDownloadTask : public std::enable_shared_from_this<CacheDownloadTask> {
public:
    CacheDownloadTask(std::string fullPath, CacheDownloadPriority priority, int maxRetryCount);
    CacheDownloadTask(const CacheDownloadTask&) = delete;
    CacheDownloadTask& operator=(const CacheDownloadTask&) = delete;
    ~CacheDownloadTask();

    const std::string& fullPath() const { return fullPath_; }
    ZuEngine::Future<Bytes> downloaded() const { return downloadPromise.future(); }

    void start(CacheDownloadTicket granted);
    /// Stops the download but leaves its future pending. A reply that has just arrived is kept for the next start.
    void abort();
    void releaseTicket(CacheDownloadTicketPool& pool);

    CacheDownloadPriority priority;
    ZuEngine::Future<Bytes> downloadFuture;  // the download and what the storage does with it; shared by all requests

private:
    void send();
    void complete();

    std::string fullPath_;
    ZuEngine::Promise<Bytes> downloadPromise;
    std::optional<CacheDownloadTicket> ticket;
    std::shared_ptr<Platform::HttpTransfer> httpRequest;
    int retryCount = 0;
    int maxRetryCount;
};

}  // namespace ZuStage
