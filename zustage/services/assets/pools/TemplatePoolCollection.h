#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/foundation/core/Text.h"
#include "zustage/services/assets/pools/NotInitializedException.h"
#include "zustage/services/assets/pools/TemplatePool.h"

#include <memory>
#include <utility>

namespace ZuStage {

/// Template pools of any component types, by key. A pool must always be asked for with the V that it was made with.
template <class K>
class TemplatePoolCollection {
public:
    /// A pool that exists already is only preloaded.
    template <class V>
    std::shared_ptr<TemplatePool<V>> initialize(const K& key, std::shared_ptr<const Platform::SceneTemplate> template_,
                                                int initSize, bool canExpire) {
        auto pool = tryGetPool<V>(key);
        if (!pool) {
            std::string poolName = template_->name() + "Pool";
            pool = std::make_shared<TemplatePool<V>>(std::move(poolName), std::move(template_), canExpire);
            templatePools.add(key, pool);
        }
        pool->preload(initSize);
        return pool;
    }

    /// Null if there is no pool. Throws InvalidCastException if it is one of another component type.
    template <class V>
    std::shared_ptr<TemplatePool<V>> tryGetPool(const K& key) const {
        const auto* found = templatePools.find(key);
        if (!found)
            return nullptr;
        if (auto pool = std::dynamic_pointer_cast<TemplatePool<V>>(*found))
            return pool;
        throw ZuEngine::InvalidCastException(
            ZuEngine::formatText("The pool {0} is not one of {1}.", key, ZuEngine::typeName(typeid(V))));
    }

    // These two throw NotInitializedException if there is no pool.

    template <class V>
    Platform::Handle<V> getTemplateInstance(const K& key) const {
        return requirePool<V>(key)->getTemplateInstance();
    }
    template <class V>
    V& getTemplate(const K& key) const {
        return requirePool<V>(key)->getTemplate();
    }

    void incrementAndFlushAgeGreaterThan(int ageLimit) {
        for (const auto& pool : templatePools.values())
            pool->incrementAndFlushAgeGreaterThan(ageLimit);
    }

    void flushAll() {
        for (const auto& pool : templatePools.values())
            pool->flush();
    }

    /// Disposes of every pool and forgets it. The copies that are out stay in the scene, and one given back is logged.
    void disposeAll() {
        for (const auto& pool : templatePools.values())
            pool->dispose();
        templatePools.clear();
    }

private:
    template <class V>
    std::shared_ptr<TemplatePool<V>> requirePool(const K& key) const {
        if (auto pool = tryGetPool<V>(key))
            return pool;
        throw NotInitializedException(ZuEngine::toText(key));
    }

    ZuEngine::SlotDictionary<K, std::shared_ptr<ITemplatePool>> templatePools;
};

}  // namespace ZuStage
