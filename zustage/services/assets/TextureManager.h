#pragma once

#include "zuengine/concurrent/Future.h"
#include "zuengine/events/Registration.h"
#include "zustage/services/assets/AssetLoadOption.h"
#include "zustage/services/storage/IWebTextureCacheStorage.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

enum class TextureLoadOption : std::uint8_t {
    None = 0,
    AllowRecovery = 1,  // the recover callback stands in for a failed load
    AlwaysCache = 2,    // only a forced clear releases it
};

constexpr TextureLoadOption operator|(TextureLoadOption a, TextureLoadOption b) {
    return static_cast<TextureLoadOption>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// A web texture that is known in advance, and so is fetched ahead and kept in the cache.
struct TextureData {
    std::string path;
    std::string version;
};

/// Loads built-in and web textures and, with CacheAsset, keeps one load for each path. In a web texture's path "_loc"
/// stands for the language's suffix; such textures are released when the language changes.
class TextureManager {
public:
    using TextureFuture = ZuEngine::Future<std::shared_ptr<Platform::Texture>>;

    static TextureManager& instance();

    static void setRecoverCallback(std::function<TextureFuture()> callback);
    static bool isLocalizedTexture(std::string_view path);

    /// Deletes what is not listed from the cache, and then fetches what is. The roots are tried in order.
    void initialize(std::shared_ptr<IWebTextureCacheStorage> storage, std::vector<std::string> roots,
                    std::vector<TextureData> textures);

    // A load that fails is logged and gives no texture. The future fails only if the path was released meanwhile, or
    // if the recover callback fails too.

    /// From "Images/" in the built-in resources.
    TextureFuture loadLocalTextureAsync(const std::string& path, AssetLoadOption assetOption = AssetLoadOption::None,
                                        TextureLoadOption textureOption = TextureLoadOption::None);
    TextureFuture loadWebTextureAsync(const std::string& path, const std::string& version,
                                      AssetLoadOption assetOption = AssetLoadOption::None,
                                      TextureLoadOption textureOption = TextureLoadOption::None);

    void clear(bool forceClear = false);

private:
    /// Never removed, so continuations may point to it.
    struct TextureItem {
        bool isAlwaysCache = false;
        TextureFuture loadTextureFuture;
        ZuEngine::Future<bool> unloadTextureFuture;

        bool isUnloading() const { return unloadTextureFuture && !unloadTextureFuture.isCompleted(); }
        /// Waits for a load that is under way.
        void release(bool force);
    };

    TextureManager();

    TextureFuture load(const std::string& path, AssetLoadOption assetOption, TextureLoadOption textureOption,
                       std::function<TextureFuture()> startLoad);
    TextureFuture onLoadTextureFailed(const std::exception_ptr& failure, const TextureItem& item,
                                      TextureLoadOption option) const;
    TextureFuture download(const std::string& path, const std::string& version) const;

    void clearLocalizedTextures();
    ZuEngine::Future<bool> cleanUpUnusedWebTextures() const;
    void prefetchAllWebTexture() const;

    std::map<std::string, TextureItem> textureDic;
    std::function<TextureFuture()> recoverCallback;
    std::shared_ptr<IWebTextureCacheStorage> webTextureCacheStorage;
    std::vector<std::string> webTextureRoots;
    std::vector<TextureData> textureData;
    ZuEngine::Registration beforeLanguageChange;
    ZuEngine::Registration afterLanguageChange;
};

}  // namespace ZuStage
