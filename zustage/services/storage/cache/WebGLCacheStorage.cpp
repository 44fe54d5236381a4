/*
 * Leaves files to a browser's cache: it asks the page's handler about them and fetches them
 * through the base class's download. Both getFile and prefetch ask for the status first and may
 * then go on to downloadFile, which asks once more after the bytes have come, to learn whether the
 * browser kept them. Status, deletion, cleaning and download all name a file by getFullPath, so an
 * override of it changes them together. The storage may be gone before an answer comes, so the
 * continuations watch it weakly.
 */
#include "zustage/services/storage/cache/WebGLCacheStorage.h"

#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/storage/StoragePaths.h"

#include <utility>

namespace ZuStage {

using namespace ZuEngine;

WebGLCacheStorage::WebGLCacheStorage(std::shared_ptr<ICacheHandler> cacheHandler, std::size_t maxConcurrentDownload,
                                     int maxRetryCount)
    : CacheStorageBase(maxConcurrentDownload, maxRetryCount), cacheHandler(std::move(cacheHandler)) {
    // The parameter has the same name and has been moved from by now, so the check must go through
    // this-> to see the member.
    if (!this->cacheHandler)
        throw ArgumentNullException("A browser cache needs its handler.");
}

Future<CacheFileGetResult<>> WebGLCacheStorage::getFile(const std::string& path, const std::string& version,
                                                        bool downloadOnly) {
    return checkCacheStatus(path, version).map([=, weak = lifetime.watch(this)](CacheStatus status) {
        CacheFileGetResult<> result{.status = status};
        // A caller that only wants the file to be cached gets empty bytes at once. One that wants
        // the content goes through downloadFile even when the file is available.
        if (status == CacheStatus::Available && downloadOnly)
            result.file = Futures::success(Bytes());
        else if (const auto storage = weak.lock())
            result.file = storage->downloadFile(path, version, priorityOf(downloadOnly));
        else
            result.file = Futures::abort();
        // The status is the one from before the download, so a file fetched just now is still
        // reported as it was found.
        return result;
    });
}

void WebGLCacheStorage::prefetch(const std::string& path, const std::string& version) {
    checkCacheStatus(path, version).onSuccess([=, weak = lifetime.watch(this)](CacheStatus status) {
        const auto storage = weak.lock();
        // Any other status, Available among them, starts no download.
        if (storage && (status == CacheStatus::Unavailable || status == CacheStatus::OutDated))
            storage->downloadFile(path, version, CacheDownloadPriority::Prefetch);
    });
}

Future<CacheStatus> WebGLCacheStorage::checkCacheStatus(const std::string& path, const std::string& version) {
    return cacheHandler->checkCacheStatus(getFullPath(path, version));
}

Future<bool> WebGLCacheStorage::deleteCache(const std::string& path, const std::string& version) {
    return cacheHandler->deleteCache(getFullPath(path, version));
}

Future<bool> WebGLCacheStorage::cleanUpUnusedCache(const std::vector<CacheFileData>& reservedFiles,
                                                   const std::vector<std::string>& searchPatterns) {
    std::vector<std::string> paths;
    paths.reserve(reservedFiles.size());
    // The handler knows files by full path only, so the reserved ones must be named exactly as
    // they were when downloaded.
    for (const CacheFileData& file : reservedFiles)
        paths.push_back(getFullPath(file.path, file.version));
    return cacheHandler->cleanUpUnusedCache(paths, searchPatterns);
}

std::string WebGLCacheStorage::getFullPath(const std::string& path, const std::string& version) const {
    return combinePathWithVersion(path, version);
}

Future<Bytes> WebGLCacheStorage::downloadFile(const std::string& path, const std::string& version,
                                              CacheDownloadPriority priority) {
    return download(getFullPath(path, version), priority, [&](const Future<Bytes>& downloaded) {
        return downloaded.flatmap([path, version, weak = lifetime.watch(this)](const Bytes& data) {
            const auto storage = weak.lock();
            // The bytes are passed on unchanged, but only after the check has finished. If the
            // storage is gone, there is nothing left to mark as full and the check is skipped.
            return (storage ? storage->checkWasKept(path, version) : Futures::success()).map([data] { return data; });
        });
    });
}

Future<> WebGLCacheStorage::checkWasKept(const std::string& path, const std::string& version) {
    return checkCacheStatus(path, version).map([weak = lifetime.watch(this)](CacheStatus status) {
        const auto storage = weak.lock();
        // The exchange stands last so that it runs only for a file that was not kept. It sets the
        // flag and returns the old value: three such downloads in a row give one warning.
        if (storage && status != CacheStatus::Available && !std::exchange(storage->cacheFull_, true))
            LogUtil::logWarning("Cache is full!");
    });
}

Future<Bytes> EncryptedWebGLCacheStorage::readDownloadedDataAsync(const Future<Bytes>& data) {
    return data.tryMap(decipher);
}

}  // namespace ZuStage
