#pragma once

#include "zustage/services/storage/IWebTextureCacheStorage.h"
#include "zustage/services/storage/cache/PersistentCacheStorage.h"
#include "zustage/services/storage/cache/TypedCacheStorage.h"
#include "zustage/services/storage/cache/WebGLCacheStorage.h"

// Caches of pictures from the web. A picture's version travels in the query of its address.
namespace ZuStage {

namespace WebTextureCacheStorageHelper {

/// Throws unless the bytes are a PNG or JPEG image.
std::shared_ptr<Platform::Texture> createTexture(const Bytes& data);

}  // namespace WebTextureCacheStorageHelper

template <class Storage>
using WebTextureCacheStorage =
    TypedCacheStorage<Storage, std::shared_ptr<Platform::Texture>, WebTextureCacheStorageHelper::createTexture>;

class PersistentWebTextureCacheStorage final : public WebTextureCacheStorage<PersistentCacheStorage> {
public:
    using TypedCacheStorage::TypedCacheStorage;

private:
    std::string getWebFileFullPath(const std::string& path, const std::string& version) const override;
};

class WebGLWebTextureCacheStorage final : public WebTextureCacheStorage<WebGLCacheStorage> {
public:
    using TypedCacheStorage::TypedCacheStorage;

private:
    std::string getFullPath(const std::string& path, const std::string& version) const override;
};

}  // namespace ZuStage
