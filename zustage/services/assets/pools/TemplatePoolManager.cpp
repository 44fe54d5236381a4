/*
 * Supplies the one manager and the fetch of a template asset, which preloadAsset turns into a pool
 * when the path has none.
 */
#include "zustage/services/assets/pools/TemplatePoolManager.h"

#include "zustage/services/assets/AssetManager.h"

namespace ZuStage {

TemplatePoolManager& TemplatePoolManager::instance() {
    // Allocated and never deleted, so the pools stay usable while other statics are destroyed at
    // exit.
    static auto& manager = *new TemplatePoolManager;
    return manager;
}

ZuEngine::Future<std::shared_ptr<Platform::SceneTemplate>> TemplatePoolManager::loadTemplate(const std::string& subPath,
                                                                                             bool showLoading) {
    const auto indicator = showLoading ? AssetLoadOption::ShowLoading : AssetLoadOption::None;
    return AssetManager::instance().loadAssetAsync<Platform::SceneTemplate>(
        "Template/" + subPath, AssetLoadOption::TrackAssetExist | indicator);
}

}  // namespace ZuStage
