#include "zustage/services/storage/cache/PersistentCacheStorage.h"

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/services/storage/StorageFiles.h"
#include "zustage/services/storage/StoragePaths.h"

#include <fmt/format.h>

#include <set>

namespace ZuStage {

using namespace ZuEngine;
namespace fs = std::filesystem;

namespace {

std::string_view cacheDirectoryNameOf(std::string_view path) {
    const std::string_view fileName = fileNameOf(path);
    return fileName.substr(0, fileName.find('.'));
}

Future<bool> deleteFile(const fs::path& filePath) {
    try {
        fs::remove(filePath);
        return Futures::sTrue();
    } catch (const fs::filesystem_error&) {
        LogUtil::logException(
            std::make_exception_ptr(IOException("Delete file failed: " + filePath.string(), std::current_exception())));
        return Futures::sFalse();
    }
}

void clearOlderVersions(const fs::path& directory) {
    StorageFiles::createDirectory(directory);
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (!entry.is_directory())
            fs::remove(entry);
    }
}

Future<bool> writeFileAsync(const fs::path& filePath, const Bytes& data) {
    return ThreadUtil::executeInThreadWithFuture(
        [filePath, data] { Platform::Files::writeAtomically(filePath, data); });
}

/// Never fails.
Future<bool> save(const fs::path& filePath, const Bytes& data) {
    const Future<bool> saved = Futures::exceptionToFailure([&] {
        clearOlderVersions(filePath.parent_path());
        return writeFileAsync(filePath, data);
    });
    return saved.recoverWith([filePath](const std::exception_ptr& failure) {
        LogUtil::logException(failure);
        return deleteFile(filePath);
    });
}

}  // namespace

PersistentCacheStorage::PersistentCacheStorage(const std::string& cacheMainDirName, std::size_t maxConcurrentDownload,
                                               int maxRetryCount)
    : CacheStorageBase(maxConcurrentDownload, maxRetryCount),
      cacheDirPath(Platform::Application::persistentDataPath() / cacheMainDirName) {
    if (cacheMainDirName.empty())
        throw ArgumentException("A download cache needs a directory of its own.");
}

std::optional<fs::path> PersistentCacheStorage::cacheFileOf(const std::string& path, const std::string& version) const {
    const std::string_view directoryName = cacheDirectoryNameOf(path);
    if (directoryName.empty() || version.find('/') != std::string::npos)
        return std::nullopt;
    return cacheDirPath / directoryName / combinePathWithVersion(fileNameOf(path), version);
}

CacheStatus PersistentCacheStorage::statusOf(const std::string& path, const std::string& version) const {
    const auto file = cacheFileOf(path, version);
    std::error_code ignored;
    if (!file || !fs::is_directory(file->parent_path(), ignored))
        return CacheStatus::Unavailable;
    return fs::is_regular_file(*file, ignored) ? CacheStatus::Available : CacheStatus::OutDated;
}

Future<CacheFileGetResult<>> PersistentCacheStorage::getFile(const std::string& path, const std::string& version,
                                                             bool downloadOnly) {
    CacheFileGetResult<> result{.status = statusOf(path, version)};
    if (result.status != CacheStatus::Available)
        result.file = downloadFile(path, version, priorityOf(downloadOnly));
    else if (downloadOnly)
        result.file = Futures::success(Bytes());
    else
        result.file = readFileAsync(cacheFileOf(path, version).value());
    return Futures::success(std::move(result));
}

void PersistentCacheStorage::prefetch(const std::string& path, const std::string& version) {
    if (statusOf(path, version) != CacheStatus::Available)
        downloadFile(path, version, CacheDownloadPriority::Prefetch);
}

Future<CacheStatus> PersistentCacheStorage::checkCacheStatus(const std::string& path, const std::string& version) {
    return Futures::success(statusOf(path, version));
}

Future<bool> PersistentCacheStorage::deleteCache(const std::string& path, const std::string& version) {
    if (statusOf(path, version) == CacheStatus::Available)
        return deleteFile(cacheFileOf(path, version).value());
    LogUtil::logWarning(fmt::format("Cache not found: path={}, version={}", path, version));
    return Futures::sFalse();
}

Future<bool> PersistentCacheStorage::cleanUpUnusedCache(const std::vector<CacheFileData>& reservedFiles,
                                                        const std::vector<std::string>&) {
    std::set<std::string_view> reserved;
    for (const CacheFileData& file : reservedFiles)
        reserved.insert(cacheDirectoryNameOf(file.path));

    try {
        if (!fs::exists(cacheDirPath))
            return Futures::sFalse();
        bool hadDirectories = false;
        for (const fs::directory_entry& entry : fs::directory_iterator(cacheDirPath)) {
            if (!entry.is_directory())
                continue;
            hadDirectories = true;
            if (!reserved.contains(entry.path().filename().native()))
                fs::remove_all(entry);
        }
        return Futures::success(hadDirectories);
    } catch (const fs::filesystem_error&) {
        LogUtil::logException(std::current_exception());
        return Futures::sFalse();
    }
}

Future<Bytes> PersistentCacheStorage::readFileAsync(const fs::path& filePath) {
    return StorageFiles::read(filePath);
}

std::string PersistentCacheStorage::getWebFileFullPath(const std::string& path, const std::string& version) const {
    return combinePathWithVersion(path, version);
}

Future<Bytes> PersistentCacheStorage::downloadFile(const std::string& path, const std::string& version,
                                                   CacheDownloadPriority priority) {
    return download(getWebFileFullPath(path, version), priority, [&](const Future<Bytes>& downloaded) {
        const auto file = cacheFileOf(path, version);
        if (!file)
            return downloaded;
        return downloaded.flatmap(
            [file = *file](const Bytes& data) { return save(file, data).map([data] { return data; }); });
    });
}

EncryptedPersistentCacheStorage::EncryptedPersistentCacheStorage(const std::string& cacheMainDirName,
                                                                 std::size_t maxConcurrentDownload, int maxRetryCount,
                                                                 Decipher decipher)
    : PersistentCacheStorage(cacheMainDirName, maxConcurrentDownload, maxRetryCount), decipher(std::move(decipher)) {}

Future<Bytes> EncryptedPersistentCacheStorage::readDownloadedDataAsync(const Future<Bytes>& data) {
    return data.tryMap(decipher);
}

Future<Bytes> EncryptedPersistentCacheStorage::readFileAsync(const fs::path& filePath) {
    return PersistentCacheStorage::readFileAsync(filePath).tryMap(decipher);
}

}  // namespace ZuStage
