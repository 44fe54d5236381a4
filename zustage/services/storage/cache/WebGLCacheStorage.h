#pragma once

#include "zustage/services/storage/Decipher.h"
#include "zustage/services/storage/cache/CacheStorageBase.h"

#include <memory>

namespace ZuStage {

/// The file cache of a browser, as the page that hosts the game offers it. Paths are whole addresses with versions.
class ICacheHandler {
public:
    virtual ~ICacheHandler() = default;

    virtual ZuEngine::Future<CacheStatus> checkCacheStatus(const std::string& path) = 0;
    virtual ZuEngine::Future<bool> deleteCache(const std::string& path) = 0;
    virtual ZuEngine::Future<bool> cleanUpUnusedCache(const std::vector<std::string>& paths,
                                                      const std::vector<std::string>& searchPatterns) = 0;
};

/// Leaves the keeping of files to a browser. A cached file is requested like any other, and the browser answers.
class WebGLCacheStorage : public CacheStorageBase {
public:
    WebGLCacheStorage(std::shared_ptr<ICacheHandler> cacheHandler, std::size_t maxConcurrentDownload,
                      int maxRetryCount);

    /// True for good once the browser has not kept a download.
    bool cacheFull() const override { return cacheFull_; }
    ZuEngine::Future<CacheFileGetResult<>> getFile(const std::string& path, const std::string& version,
                                                   bool downloadOnly) override;
    void prefetch(const std::string& path, const std::string& version) override;
    ZuEngine::Future<CacheStatus> checkCacheStatus(const std::string& path, const std::string& version) override;
    ZuEngine::Future<bool> deleteCache(const std::string& path, const std::string& version) override;
    ZuEngine::Future<bool> cleanUpUnusedCache(const std::vector<CacheFileData>& reservedFiles,
                                              const std::vector<std::string>& searchPatterns) override;

protected:
    virtual std::string getFullPath(const std::string& path, const std::string& version) const;

private:
    ZuEngine::Future<Bytes> downloadFile(const std::string& path, const std::string& version,
                                         CacheDownloadPriority priority);
    ZuEngine::Future<> checkWasKept(const std::string& path, const std::string& version);

    std::shared_ptr<ICacheHandler> cacheHandler;
    bool cacheFull_ = false;
};

class EncryptedWebGLCacheStorage final : public WebGLCacheStorage {
public:
    EncryptedWebGLCacheStorage(std::shared_ptr<ICacheHandler> cacheHandler, std::size_t maxConcurrentDownload,
                               int maxRetryCount, Decipher decipher)
        : WebGLCacheStorage(std::move(cacheHandler), maxConcurrentDownload, maxRetryCount),
          decipher(std::move(decipher)) {}

private:
    ZuEngine::Future<Bytes> readDownloadedDataAsync(const ZuEngine::Future<Bytes>& data) override;

    Decipher decipher;
};

}  // namespace ZuStage
