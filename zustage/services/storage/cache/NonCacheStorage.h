#pragma once

#include "zustage/services/storage/cache/CacheStorageBase.h"

namespace ZuStage {

/// Downloads through the queue and never touches the disk. Versions play no part.
class NonCacheStorage : public CacheStorageBase {
public:
    NonCacheStorage(std::size_t maxConcurrentDownload, int maxRetryCount)
        : CacheStorageBase(maxConcurrentDownload, maxRetryCount) {}

    bool cacheFull() const override { return false; }
    ZuEngine::Future<CacheFileGetResult<>> getFile(const std::string& path, const std::string& version,
                                                   bool downloadOnly) override;
    void prefetch(const std::string& path, const std::string& version) override;
    ZuEngine::Future<CacheStatus> checkCacheStatus(const std::string& path, const std::string& version) override;

    // There is nothing to delete, so these two answer false.
    ZuEngine::Future<bool> deleteCache(const std::string& path, const std::string& version) override;
    ZuEngine::Future<bool> cleanUpUnusedCache(const std::vector<CacheFileData>& reservedFiles,
                                              const std::vector<std::string>& searchPatterns) override;

protected:
    virtual ZuEngine::Future<Bytes> downloadFile(const std::string& path, CacheDownloadPriority priority);
};

/// Reads local files at once, for callers that expect a cache.
class LocalNonCacheStorage final : public NonCacheStorage {
public:
    LocalNonCacheStorage() : NonCacheStorage(0, 0) {}

private:
    ZuEngine::Future<Bytes> downloadFile(const std::string& path, CacheDownloadPriority priority) override;
};

}  // namespace ZuStage
