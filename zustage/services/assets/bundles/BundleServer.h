#pragma once

#include "zustage/services/assets/bundles/AssetBundleHelper.h"
#include "zustage/services/assets/bundles/AssetBundleItem.h"
#include "zustage/services/storage/ICacheStorage.h"

#include <memory>
#include <string>
#include <vector>

namespace ZuStage {

/// The bundles that are not shipped, as seen through the download cache. Each root is tried several times before the
/// next, and the cached copy is deleted after every failure in case it is the cause.
class BundleServer {
public:
    static constexpr int MAX_GET_BUNDLE_RETRY_COUNT = 3;

    BundleServer() = default;
    BundleServer(std::shared_ptr<ICacheStorage> storage, std::vector<std::string> roots)
        : storage(std::move(storage)), roots(std::move(roots)) {}

    /// With `downloadOnly`, the bundle only goes into the cache and the future holds null.
    ZuEngine::Future<BundlePtr> loadServerBundle(const AssetBundleItem& item, bool downloadOnly) const;

    bool canPrefetch() const { return storage && !roots.empty() && !storage->cacheFull(); }
    void prefetch(const AssetBundleItem& item) const;

    ZuEngine::Future<CacheStatus> checkCacheStatus(const AssetBundleItem& item) const;
    ZuEngine::Future<bool> deleteAllBut(const std::vector<const AssetBundleItem*>& kept) const;

private:
    std::shared_ptr<ICacheStorage> storage;
    std::vector<std::string> roots;
};

}  // namespace ZuStage
