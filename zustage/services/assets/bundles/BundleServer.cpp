/*
 * Gets bundles from the server roots by way of the cache storage, which is given an address and a
 * version for each. loadServerBundle lists one address per root, in order, and hands MirroredFile
 * a fetch function. A Download carries out the attempts at one address: getServerBundle and retry
 * call each other until a bundle arrives or the count runs out. Prefetching and the cache check
 * use the first root only.
 */
#include "zustage/services/assets/bundles/BundleServer.h"

#include "zustage/services/assets/MirroredFile.h"

#include <fmt/format.h>

namespace ZuStage {

using namespace ZuEngine;

namespace {

FailedFuture noStorage() {
    return Futures::failure("Server bundle storage not initialized");
}

std::string getFullServerBundlePath(const std::string& root, const AssetBundleItem& item) {
    return root + '/' + item.name + ".bundle";
}

/// One bundle at one address.
struct Download {
    std::shared_ptr<ICacheStorage> storage;
    std::string path;
    std::string version;
    bool downloadOnly;

    Future<BundlePtr> getServerBundle(int retryCount) const {
        const Future<Bytes> bytes = storage->getFile(path, version, downloadOnly).flatmap(&CacheFileGetResult<>::file);
        const Future<BundlePtr> bundle = downloadOnly ? bytes.map([] { return BundlePtr(); })
                                                      : AssetBundleHelper::loadAssetBundleFromMemory(bytes, path);
        // Captures a copy of the Download, since the original is a temporary within fetch and may
        // be gone when the failure arrives.
        return bundle.recoverWith([*this, retryCount](const std::exception_ptr& failure) {
            LogUtil::logException(failure);
            return storage->deleteCache(path, version).flatmap([*this, retryCount] { return retry(retryCount + 1); });
        });
    }

    Future<BundlePtr> retry(int retryCount) const {
        // Counting starts at 0 and the limit is 3, so one address gets four attempts, 0 to 3, and
        // a count of 4 fails.
        if (retryCount > BundleServer::MAX_GET_BUNDLE_RETRY_COUNT)
            return Futures::failure(fmt::format("Unable to get asset bundle: path={}, version={}", path, version));
        LogUtil::logWarning(
            fmt::format("Retry get asset bundle: path={}, version={}, retryCount={}", path, version, retryCount));
        return getServerBundle(retryCount);
    }
};

}  // namespace

Future<BundlePtr> BundleServer::loadServerBundle(const AssetBundleItem& item, bool downloadOnly) const {
    if (!storage)
        return noStorage();
    MirroredFile<BundlePtr> file{.kind = "bundle", .name = item.name};
    for (const std::string& root : roots)
        file.addresses.push_back(getFullServerBundlePath(root, item));
    // The version is read now because `item` is a reference that the fetch function may outlive.
    file.fetch = [storage = storage, version = item.getBundleVersion(), downloadOnly](const std::string& address) {
        return Download{storage, address, version, downloadOnly}.getServerBundle(0);
    };
    return file.load();
}

void BundleServer::prefetch(const AssetBundleItem& item) const {
    // canPrefetch also rules out an empty list of roots, on which front() would be undefined.
    if (canPrefetch())
        storage->prefetch(getFullServerBundlePath(roots.front(), item), item.getBundleVersion());
}

Future<CacheStatus> BundleServer::checkCacheStatus(const AssetBundleItem& item) const {
    if (!storage || roots.empty())
        return noStorage();
    return storage->checkCacheStatus(getFullServerBundlePath(roots.front(), item), item.getBundleVersion());
}

Future<bool> BundleServer::deleteAllBut(const std::vector<const AssetBundleItem*>& kept) const {
    // Answers false here, where checkCacheStatus gives a failed future.
    if (!storage || roots.empty())
        return Futures::sFalse();
    std::vector<CacheFileData> reserved;
    for (const AssetBundleItem* item : kept) {
        // A cached copy may have come from any root, so each address is reserved: two kept items
        // and three roots give six entries.
        for (const std::string& root : roots)
            reserved.push_back({getFullServerBundlePath(root, *item), item->getBundleVersion()});
    }
    return storage->cleanUpUnusedCache(reserved, roots);
}

}  // namespace ZuStage
