#pragma once

#include "zuengine/concurrent/Futures.h"
#include "zustage/services/assets/pools/TemplatePoolCollection.h"

#include <memory>
#include <string>

namespace ZuStage {

/// The pools of the world's objects, by the path of their template below "Template/". A template is loaded when it is
/// first asked for, and its pool lasts as long as the process. Each path goes with one component type V.
class TemplatePoolManager {
public:
    static TemplatePoolManager& instance();

    /// Makes sure of a pool that has made at least `count` copies.
    template <class V>
    ZuEngine::Future<std::shared_ptr<TemplatePool<V>>> preloadAsset(const std::string& subPath, int count = 0,
                                                                    bool canExpire = true, bool showLoading = false) {
        if (auto pool = pools.tryGetPool<V>(subPath)) {
            pool->preload(count);
            return ZuEngine::Futures::success(std::move(pool));
        }
        return loadTemplate(subPath, showLoading)
            .tryMap([=, this](const std::shared_ptr<Platform::SceneTemplate>& loaded) {
                return pools.initialize<V>(subPath, loaded, count, canExpire);
            })
            .logFailureError("Failed to load asset: " + subPath, true);
    }

    /// Throws NotInitializedException unless the template has been preloaded.
    template <class V>
    Platform::Handle<V> getTemplateInstance(const std::string& subPath) {
        return pools.getTemplateInstance<V>(subPath);
    }

    /// Loads the template first if need be.
    template <class V>
    ZuEngine::Future<Platform::Handle<V>> GetTemplateInstanceFuture(const std::string& subPath,
                                                                    bool showLoading = false) {
        return preloadAsset<V>(subPath, 0, true, showLoading).map([](const std::shared_ptr<TemplatePool<V>>& pool) {
            return pool->getTemplateInstance();
        });
    }

    void incrementAndFlushAgeGreaterThan(int ageLimit) { pools.incrementAndFlushAgeGreaterThan(ageLimit); }
    /// Lets go of every pool and its spares, so that each template is loaded again when it is next asked for.
    void dispose() { pools.disposeAll(); }

private:
    TemplatePoolManager() = default;

    static ZuEngine::Future<std::shared_ptr<Platform::SceneTemplate>> loadTemplate(const std::string& subPath,
                                                                                   bool showLoading);

    TemplatePoolCollection<std::string> pools;
};

}  // namespace ZuStage
