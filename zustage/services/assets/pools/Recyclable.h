#pragma once

#include "platform/scene/Component.h"
#include "zuengine/foundation/pools/IObjectPool.h"

#include <memory>

namespace ZuStage {

/// An object that finds its own way back to its pool. Whoever makes it for a pool calls assignPool.
class IRecyclable {
public:
    virtual ~IRecyclable() = default;

    virtual void assignPool(std::weak_ptr<ZuEngine::IObjectPool<>> pool) = 0;
    virtual void recycle() = 0;
};

/// A component that is started each time that its pool hands it out.
class IPoolableComponent {
public:
    virtual ~IPoolableComponent() = default;

    virtual void start() = 0;
};

/// The pooled side of a component, to be inherited beside Component or a subclass of it.
class Recyclable : public IRecyclable, public IPoolableComponent, public ZuEngine::IMonitoredPoolObject {
public:
    void assignPool(std::weak_ptr<ZuEngine::IObjectPool<>> owner) final { pool = std::move(owner); }
    /// Safe within the object's own update, and does nothing the second time. An object without a pool to go back to
    /// is destroyed.
    void recycle() override;

    bool inPool() const final { return inPool_; }
    void setInPool(bool inPool) final { inPool_ = inPool; }

private:
    std::weak_ptr<ZuEngine::IObjectPool<>> pool;
    bool inPool_ = false;
};

/// A pooled component that activates its object when it is handed out.
class SimpleRecyclable : public Platform::Component, public Recyclable {
public:
    void start() override { sceneObject().setActive(true); }
    void clear() override {}

    DESCRIBE_FIELDS(SimpleRecyclable, (Platform::Component))
};

}  // namespace ZuStage
