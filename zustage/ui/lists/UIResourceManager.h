#pragma once

#include "platform/assets/SceneTemplate.h"
#include "zuengine/foundation/containers/ReferenceCount.h"
#include "zuengine/foundation/pools/ObjectPool.h"

#include <memory>
#include <unordered_map>

namespace ZuStage {

using TemplatePtr = std::shared_ptr<Platform::SceneTemplate>;

/// The pools of list rows: one for each template, shared by all who use it and kept while any of them is registered.
class UIResourceManager {
public:
    static UIResourceManager& instance();

    void register_(const TemplatePtr& templateBase, const Platform::Component& user);
    /// Return the instances first. Does nothing for a null template.
    void unregister(const TemplatePtr& templateBase, const Platform::Component& user);

    // These throw KeyNotFoundException unless the template is registered.

    /// Active, and still beneath the parking object.
    Platform::SceneObject& getInstance(const TemplatePtr& templateBase);
    /// Parks new instances until the pool has made `size` in all.
    void preloadInstance(const TemplatePtr& templateBase, int size);
    /// Parks the instance, switched off and with the template's pose.
    void returnInstance(const TemplatePtr& templateBase, Platform::Handle<Platform::SceneObject> instance);

private:
    using Instance = Platform::Handle<Platform::SceneObject>;
    using Pool = ZuEngine::ObjectPool<Platform::SceneObject, Instance>;

    UIResourceManager();

    std::shared_ptr<Pool> createPool(const TemplatePtr& templateBase) const;
    /// Shared, because the hooks of an instance may unregister its template.
    std::shared_ptr<Pool> poolOf(const TemplatePtr& templateBase) const;

    ZuEngine::ReferenceCount<const Platform::Component*, const Platform::SceneTemplate*> refCount;
    std::unordered_map<const Platform::SceneTemplate*, std::shared_ptr<Pool>> objectPools;  // each holds its template
    Platform::Handle<Platform::SceneObject> listGOPool;
};

}  // namespace ZuStage
