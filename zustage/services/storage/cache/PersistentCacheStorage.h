#pragma once

#include "zustage/services/storage/Decipher.h"
#include "zustage/services/storage/cache/CacheStorageBase.h"

#include <filesystem>
#include <optional>

namespace ZuStage {

/// Keeps downloads in the data directory, a folder for each file and one version in it: "atlas.png" in version 5 is
/// "atlas/atlas.5.png". A file is there whole or not at all, and one that cannot be saved is delivered all the same.
class PersistentCacheStorage : public CacheStorageBase {
public:
    /// Throws ArgumentException for an empty name: cleaning up would delete from the data directory itself.
    PersistentCacheStorage(const std::string& cacheMainDirName, std::size_t maxConcurrentDownload, int maxRetryCount);

    bool cacheFull() const override { return false; }
    ZuEngine::Future<CacheFileGetResult<>> getFile(const std::string& path, const std::string& version,
                                                   bool downloadOnly) override;
    void prefetch(const std::string& path, const std::string& version) override;
    ZuEngine::Future<CacheStatus> checkCacheStatus(const std::string& path, const std::string& version) override;
    ZuEngine::Future<bool> deleteCache(const std::string& path, const std::string& version) override;
    /// Keeps the folders of the reserved files, whatever their versions. The patterns are not used.
    ZuEngine::Future<bool> cleanUpUnusedCache(const std::vector<CacheFileData>& reservedFiles,
                                              const std::vector<std::string>& searchPatterns) override;

protected:
    CacheStatus statusOf(const std::string& path, const std::string& version) const;

    virtual ZuEngine::Future<Bytes> readFileAsync(const std::filesystem::path& filePath);
    virtual std::string getWebFileFullPath(const std::string& path, const std::string& version) const;

private:
    /// None if the name or the version would lead out of a folder of the file's own. Such a file is never cached.
    std::optional<std::filesystem::path> cacheFileOf(const std::string& path, const std::string& version) const;
    ZuEngine::Future<Bytes> downloadFile(const std::string& path, const std::string& version,
                                         CacheDownloadPriority priority);

    std::filesystem::path cacheDirPath;
};

/// Stores the bytes as they were downloaded and deciphers what it hands out.
class EncryptedPersistentCacheStorage final : public PersistentCacheStorage {
public:
    EncryptedPersistentCacheStorage(const std::string& cacheMainDirName, std::size_t maxConcurrentDownload,
                                    int maxRetryCount, Decipher decipher);

private:
    ZuEngine::Future<Bytes> readDownloadedDataAsync(const ZuEngine::Future<Bytes>& data) override;
    ZuEngine::Future<Bytes> readFileAsync(const std::filesystem::path& filePath) override;

    Decipher decipher;
};

}  // namespace ZuStage
