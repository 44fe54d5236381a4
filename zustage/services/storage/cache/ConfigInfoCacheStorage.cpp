#include "zustage/services/storage/cache/ConfigInfoCacheStorage.h"

#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/storage/FileLoadException.h"

#include <algorithm>

namespace ZuStage {

using namespace ZuEngine;

namespace {

std::string urlOf(const std::string& root, const std::string& path) {
    return root.ends_with('/') ? root + path : root + "/" + path;
}

struct MultiRootRead {
    std::weak_ptr<ICacheStorage> storage;
    std::vector<std::string> roots;
    std::string path;
    std::string version;
    std::vector<std::exception_ptr> failures = {};  // one for each root tried so far
};

Future<Bytes> readFromNextRoot(MultiRootRead read) {
    const auto storage = read.storage.lock();
    if (!storage)
        return Futures::abort();
    if (read.failures.size() == read.roots.size())
        return Futures::failure(FileMultipleLoadException("Load info failed: " + read.path, read.path, read.failures));

    const std::string url = urlOf(read.roots[read.failures.size()], read.path);
    return storage->getFile(url, read.version, false)
        .flatmap([](const CacheFileGetResult<>& result) { return result.file; })
        .recoverWith([read, url](const std::exception_ptr& failure) mutable {
            read.failures.push_back(
                std::make_exception_ptr(FileLoadException("Unable to load info: " + url, url, failure)));
            LogUtil::logException(read.failures.back());
            return readFromNextRoot(std::move(read));
        });
}

}  // namespace

Future<Bytes> PersistentConfigInfoCacheStorage::getContent(const std::string& path, const std::string& version) {
    return readFromNextRoot({lifetime.watch<ICacheStorage>(this), roots, path, version});
}

void PersistentConfigInfoCacheStorage::addContent(const std::string&, const std::string&, std::string_view, bool) {
    throw NotSupportedException();
}

bool PersistentConfigInfoCacheStorage::exists(const std::string& path, const std::string& version) {
    return std::ranges::any_of(
        roots, [&](const std::string& root) { return statusOf(urlOf(root, path), version) == CacheStatus::Available; });
}

Future<CacheStatus> WebGLConfigInfoCacheStorage::checkCacheStatus(const std::string& path, const std::string& version) {
    return WebGLCacheStorage::checkCacheStatus(path, version)
        .map([weak = lifetime.watch(this), url = getFullPath(path, version)](CacheStatus status) {
            if (const auto storage = weak.lock())
                storage->cacheStatus[url] = status;
        });
}

Future<bool> WebGLConfigInfoCacheStorage::deleteCache(const std::string& path, const std::string& version) {
    return WebGLCacheStorage::deleteCache(path, version)
        .map([weak = lifetime.watch(this), url = getFullPath(path, version)] {
            if (const auto storage = weak.lock())
                storage->cacheStatus.erase(url);
        });
}

Future<Bytes> WebGLConfigInfoCacheStorage::getContent(const std::string& path, const std::string& version) {
    return readFromNextRoot({lifetime.watch<ICacheStorage>(this), roots, path, version});
}

void WebGLConfigInfoCacheStorage::addContent(const std::string&, const std::string&, std::string_view, bool) {
    throw NotSupportedException("WebGLConfigInfoCacheStorage.addContent not support");
}

bool WebGLConfigInfoCacheStorage::exists(const std::string& path, const std::string& version) {
    const auto seen = cacheStatus.find(getFullPath(path, version));
    return seen != cacheStatus.end() && seen->second == CacheStatus::Available;
}

}  // namespace ZuStage
