/*
 * Loads textures from the built-in resources or from mirrored web roots and, on request, remembers
 * the load of a path. Both public loaders pass a start function to `load`, which shares a
 * remembered load, waits for a release that is still under way and handles failures. A language
 * change first releases the localized textures and afterwards prefetches the listed ones.
 * Continuations keep pointers to the manager and its items, so neither may be destroyed while
 * loads run.
 */
#include "zustage/services/assets/TextureManager.h"

#include "zustage/services/assets/AssetManager.h"
#include "zustage/services/assets/MirroredFile.h"
#include "zustage/services/language/LanguageManager.h"

namespace ZuStage {

using namespace ZuEngine;
using TexturePtr = std::shared_ptr<Platform::Texture>;
using TextureFuture = TextureManager::TextureFuture;

namespace {

constexpr std::string_view languagePlaceholder = "_loc";

const ZuLanguage& currentLanguage() {
    const ZuLanguage* language = LanguageManager::instance().currentLanguage();
    return language ? *language : ZuLanguageSettings::defaultLanguage();
}

std::string getWebTextureUrl(const std::string& root, std::string path, const ZuLanguage& language) {
    // The search resumes behind the inserted suffix, so a suffix that itself contains the
    // placeholder cannot loop forever. With the suffix "_en", root "r" and path "a_loc.png" give
    // "r/a_en.png".
    for (auto at = path.find(languagePlaceholder); at != path.npos;
         at = path.find(languagePlaceholder, at + language.suffix.size()))
        path.replace(at, languagePlaceholder.size(), language.suffix);
    return root + '/' + path;
}

}  // namespace

TextureManager::TextureManager()
    : beforeLanguageChange(LanguageManager::instance().registerPreLanguageChange([this] { clearLocalizedTextures(); })),
      afterLanguageChange(LanguageManager::instance().registerOnLanguageChange([this] { prefetchAllWebTexture(); })) {}

TextureManager& TextureManager::instance() {
    // Allocated and never deleted, so callbacks that captured `this` stay valid during static
    // destruction.
    static auto& manager = *new TextureManager;
    return manager;
}

void TextureManager::setRecoverCallback(std::function<TextureFuture()> callback) {
    instance().recoverCallback = std::move(callback);
}

bool TextureManager::isLocalizedTexture(std::string_view path) {
    return path.find(languagePlaceholder) != path.npos;
}

void TextureManager::initialize(std::shared_ptr<IWebTextureCacheStorage> storage, std::vector<std::string> roots,
                                std::vector<TextureData> textures) {
    webTextureCacheStorage = std::move(storage);
    webTextureRoots = std::move(roots);
    textureData = std::move(textures);
    // The prefetch waits for the cleanup to end, and a failed cleanup is logged without stopping
    // it.
    cleanUpUnusedWebTextures().onComplete([this](const Validation<bool>& outcome) {
        if (outcome.hasException())
            LogUtil::logException(outcome.exception());
        prefetchAllWebTexture();
    });
}

TextureFuture TextureManager::loadLocalTextureAsync(const std::string& path, AssetLoadOption assetOption,
                                                    TextureLoadOption textureOption) {
    return load(path, assetOption, textureOption, [=] {
        return AssetManager::instance().loadAssetAsync<Platform::Texture>(
            "Images/" + path, assetOption | AssetLoadOption::ForceLoadLocal);
    });
}

TextureFuture TextureManager::loadWebTextureAsync(const std::string& path, const std::string& version,
                                                  AssetLoadOption assetOption, TextureLoadOption textureOption) {
    return load(path, assetOption, textureOption, [=, this] { return download(path, version); });
}

TextureFuture TextureManager::load(const std::string& path, AssetLoadOption assetOption,
                                   TextureLoadOption textureOption, std::function<TextureFuture()> startLoad) {
    // AlwaysCache counts only on the first request for a path, because `try_emplace` leaves an
    // existing item as it is.
    const TextureItem fresh{.isAlwaysCache = hasFlag(textureOption, TextureLoadOption::AlwaysCache)};
    TextureItem* item = &textureDic.try_emplace(path, fresh).first->second;

    // This decides when it runs, not when the request arrives: of several requests that waited for
    // one release, the first to store a load lets the later ones share it. A failed load is not
    // shared, so the next request tries again. Without CacheAsset a new load is not remembered,
    // though one already remembered is still used.
    const auto shareOrStart = [=] {
        if (item->loadTextureFuture && !item->loadTextureFuture.isFailure())
            return item->loadTextureFuture;
        const TextureFuture started = startLoad();
        if (hasFlag(assetOption, AssetLoadOption::CacheAsset))
            item->loadTextureFuture = started;
        return started;
    };
    const TextureFuture texture =
        item->isUnloading() ? item->unloadTextureFuture.flatmap(shareOrStart) : shareOrStart();
    // Recovery is attached to the caller's future and not to the remembered one, so each caller
    // gets the outcome that its own options ask for.
    return texture.recoverWith(
        [=, this](const std::exception_ptr& failure) { return onLoadTextureFailed(failure, *item, textureOption); });
}

TextureFuture TextureManager::onLoadTextureFailed(const std::exception_ptr& failure, const TextureItem& item,
                                                  TextureLoadOption option) const {
    LogUtil::logException(failure);
    if (item.isUnloading())
        return Futures::failure("Texture unloading, abort load texture");
    if (hasFlag(option, TextureLoadOption::AllowRecovery) && recoverCallback)
        return Futures::exceptionToFailure(recoverCallback);
    return Futures::success(TexturePtr());
}

TextureFuture TextureManager::download(const std::string& path, const std::string& version) const {
    if (!webTextureCacheStorage)
        return Futures::failure(InvalidOperationException("The texture manager has no web storage."));
    MirroredFile<TexturePtr> file{.kind = "texture", .name = path};
    // The language is read when the download starts, which may be later than the request if a
    // release had to end first.
    for (const std::string& root : webTextureRoots)
        file.addresses.push_back(getWebTextureUrl(root, path, currentLanguage()));
    file.fetch = [storage = webTextureCacheStorage, version](const std::string& address) {
        return storage->getTypedFile(address, version, false).flatmap(&CacheFileGetResult<TexturePtr>::file);
    };
    return file.load();
}

void TextureManager::TextureItem::release(bool force) {
    if (isUnloading() || (isAlwaysCache && !force))
        return;
    if (!loadTextureFuture || loadTextureFuture.isCompleted()) {
        loadTextureFuture = nullptr;
        return;
    }
    // Dropping the future of a running load would let a second load of the path start beside it,
    // so the item counts as unloading until the load ends. A failure is turned into false first,
    // so that the last step runs either way and clears both futures.
    unloadTextureFuture = loadTextureFuture.map([] { return true; }).recoverWith(Futures::sFalse).map([this] {
        loadTextureFuture = nullptr;
        unloadTextureFuture = nullptr;
    });
}

void TextureManager::clear(bool forceClear) {
    for (auto& [path, item] : textureDic)
        item.release(forceClear);
}

void TextureManager::clearLocalizedTextures() {
    for (auto& [path, item] : textureDic) {
        if (isLocalizedTexture(path))
            item.release(false);
    }
}

Future<bool> TextureManager::cleanUpUnusedWebTextures() const {
    // An empty list deletes nothing, rather than emptying the cache.
    if (!webTextureCacheStorage || textureData.empty())
        return Futures::sFalse();
    std::vector<CacheFileData> reserved;
    for (const TextureData& texture : textureData) {
        for (const std::string& root : webTextureRoots) {
            // Every language is reserved, not just the current one: with 2 roots and 3 languages a
            // localized path takes 6 entries. Another path has the same address in each language,
            // so it stops after the first and takes 2.
            for (const ZuLanguage& language : ZuLanguageSettings::getLanguage()) {
                reserved.push_back({getWebTextureUrl(root, texture.path, language), texture.version});
                if (!isLocalizedTexture(texture.path))
                    break;
            }
        }
    }
    return webTextureCacheStorage->cleanUpUnusedCache(reserved, webTextureRoots);
}

void TextureManager::prefetchAllWebTexture() const {
    if (!webTextureCacheStorage || webTextureRoots.empty() || webTextureCacheStorage->cacheFull())
        return;
    // Only the first root is prefetched; the others serve as fallbacks in `download`.
    for (const TextureData& texture : textureData)
        webTextureCacheStorage->prefetch(getWebTextureUrl(webTextureRoots.front(), texture.path, currentLanguage()),
                                         texture.version);
}

}  // namespace ZuStage
