#include "zustage/services/storage/cache/NonCacheStorage.h"

#include "zuengine/concurrent/Futures.h"
#include "zustage/services/storage/StorageFiles.h"

namespace ZuStage {

using namespace ZuEngine;

Future<CacheFileGetResult<>> NonCacheStorage::getFile(const std::string& path, const std::string&, bool downloadOnly) {
    return Futures::success(
        CacheFileGetResult<>{downloadFile(path, priorityOf(downloadOnly)), CacheStatus::Unavailable});
}

void NonCacheStorage::prefetch(const std::string& path, const std::string&) {
    downloadFile(path, CacheDownloadPriority::Prefetch);
}

Future<CacheStatus> NonCacheStorage::checkCacheStatus(const std::string&, const std::string&) {
    return Futures::success(CacheStatus::Unavailable);
}

Future<bool> NonCacheStorage::deleteCache(const std::string&, const std::string&) {
    return Futures::sFalse();
}

Future<bool> NonCacheStorage::cleanUpUnusedCache(const std::vector<CacheFileData>&, const std::vector<std::string>&) {
    return Futures::sFalse();
}

Future<Bytes> NonCacheStorage::downloadFile(const std::string& path, CacheDownloadPriority priority) {
    return download(path, priority);
}

Future<Bytes> LocalNonCacheStorage::downloadFile(const std::string& path, CacheDownloadPriority) {
    return StorageFiles::read(path);
}

}  // namespace ZuStage
