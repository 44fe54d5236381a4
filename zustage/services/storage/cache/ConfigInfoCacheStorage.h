#pragma once

#include "zustage/services/storage/IAssetStorage.h"
#include "zustage/services/storage/cache/PersistentCacheStorage.h"
#include "zustage/services/storage/cache/WebGLCacheStorage.h"

#include <string>
#include <unordered_map>
#include <vector>

// Read-only storages of tables that several servers offer. A read tries the roots in order, and fails with a
// FileMultipleLoadException after the last.
namespace ZuStage {

class PersistentConfigInfoCacheStorage final : public PersistentCacheStorage, public IAssetStorage {
public:
    PersistentConfigInfoCacheStorage(std::vector<std::string> roots, const std::string& cacheMainDirName,
                                     std::size_t maxConcurrentDownload, int maxRetryCount)
        : PersistentCacheStorage(cacheMainDirName, maxConcurrentDownload, maxRetryCount), roots(std::move(roots)) {}

    ZuEngine::Future<Bytes> getContent(const std::string& path, const std::string& version = {}) override;
    void addContent(const std::string& path, const std::string& version, std::string_view bundleBytes,
                    bool overwrite) override;
    /// Whether that version is cached.
    bool exists(const std::string& path, const std::string& version = {}) override;

private:
    std::vector<std::string> roots;
};

class WebGLConfigInfoCacheStorage final : public WebGLCacheStorage, public IAssetStorage {
public:
    WebGLConfigInfoCacheStorage(std::vector<std::string> roots, std::shared_ptr<ICacheHandler> cacheHandler,
                                std::size_t maxConcurrentDownload, int maxRetryCount)
        : WebGLCacheStorage(std::move(cacheHandler), maxConcurrentDownload, maxRetryCount), roots(std::move(roots)) {}

    ZuEngine::Future<CacheStatus> checkCacheStatus(const std::string& path, const std::string& version) override;
    ZuEngine::Future<bool> deleteCache(const std::string& path, const std::string& version) override;

    ZuEngine::Future<Bytes> getContent(const std::string& path, const std::string& version = {}) override;
    void addContent(const std::string& path, const std::string& version, std::string_view bundleBytes,
                    bool overwrite) override;
    /// Whether the browser held the file when it was last asked. Here `path` is the whole address, with its root.
    bool exists(const std::string& path, const std::string& version = {}) override;

private:
    std::vector<std::string> roots;
    std::unordered_map<std::string, CacheStatus> cacheStatus;
};

}  // namespace ZuStage
