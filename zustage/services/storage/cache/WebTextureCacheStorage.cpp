/*
 * Decodes downloaded bytes into textures and writes a picture's version into the query of its
 * address, in one form for each storage.
 */
#include "zustage/services/storage/cache/WebTextureCacheStorage.h"

#include "zuengine/foundation/core/Exceptions.h"

namespace ZuStage {

std::shared_ptr<Platform::Texture> WebTextureCacheStorageHelper::createTexture(const Bytes& data) {
    try {
        return Platform::Texture::decode({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, "Download");
    } catch (const ZuEngine::FormatException&) {
        // The decoder's exception is kept as the cause; exceptions of other types pass through
        // unwrapped.
        throw ZuEngine::Exception("Load image from bytes failed", std::current_exception());
    }
}

std::string PersistentWebTextureCacheStorage::getWebFileFullPath(const std::string& path,
                                                                 const std::string& version) const {
    return version.empty() ? path : path + "?version=" + version;
}

std::string WebGLWebTextureCacheStorage::getFullPath(const std::string& path, const std::string& version) const {
    // The target already opens the query, so the version follows with "&": "a.png" with version
    // "3" gives "a.png?target=client&version=3".
    return path + "?target=client" + (version.empty() ? "" : "&version=" + version);
}

}  // namespace ZuStage
