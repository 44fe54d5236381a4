#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "zuengine/foundation/pools/ObjectPool.h"

#include <any>

namespace ZuStage {

/// What all pools of components share: the idle ones wait, switched off, under one scene object that outlasts scene
/// loads. The pool owns that object, and so destroys it when it is disposed or dies.
template <class T>
class ParkingPool : public ZuEngine::ObjectPool<T, Platform::Handle<T>> {
public:
    ~ParkingPool() override { destroyRoot(); }

    void dispose() override {
        destroyRoot();
        ZuEngine::ObjectPool<T, Platform::Handle<T>>::dispose();
    }

protected:
    explicit ParkingPool(Platform::SceneObject& parent) : root(parent) {
        parent.keepAcrossScenes();
        this->onPoolDispose = [](const Platform::Handle<T>& component) {
            if (component)
                component->sceneObject().destroy();
        };
    }

    void park(T& component) const {
        component.sceneObject().setActive(false);
        component.transform().setParent(&root->transform());
    }

    Platform::Handle<T> cast(const std::any& object) const override {
        if (const auto* component = std::any_cast<Platform::Handle<Platform::Component>>(&object))
            return dynamic_cast<T*>(component->get());
        return ZuEngine::ObjectPool<T, Platform::Handle<T>>::cast(object);
    }

private:
    void destroyRoot() {
        if (root)
            root->destroy();
        root = nullptr;
    }

    Platform::Handle<Platform::SceneObject> root;
};

}  // namespace ZuStage
