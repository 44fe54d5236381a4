#pragma once

#include "platform/scene/Scene.h"
#include "zustage/services/assets/pools/ParkingPool.h"
#include "zustage/services/assets/pools/Recyclable.h"

#include <functional>
#include <string>
#include <utility>

namespace ZuStage {

/// A pool of components that have a life cycle: `start` when they are handed out, without a parent, and `clear` when
/// they come back. What either throws is logged. T is an IPoolableComponent and an IMonitoredPoolObject.
template <class T>
class ComponentPool : public ParkingPool<T> {
public:
    explicit ComponentPool(std::string poolName, std::function<Platform::Handle<T>()> generator = {})
        : ParkingPool<T>(Platform::SceneObject::create(std::move(poolName))) {
        this->createFn = std::move(generator);
        this->deactivateFn = [this](const Platform::Handle<T>& component) {
            Platform::guarded([&] {
                component->setInPool(true);
                component->clear();
                hideSceneObject(*component);
            });
        };
        this->activateFn = [this](const Platform::Handle<T>& component) {
            Platform::guarded([&] {
                component->setInPool(false);
                unhideSceneObject(*component);
                component->start();
            });
        };
    }

    virtual void hideSceneObject(T& component) { this->park(component); }
    /// Activating the object is up to the component's `start`, or to whoever takes it.
    virtual void unhideSceneObject(T& component) { component.transform().setParent(nullptr); }
};

}  // namespace ZuStage
