#pragma once

#include "platform/assets/SceneTemplate.h"
#include "platform/scene/Scene.h"
#include "zustage/services/assets/pools/ParkingPool.h"
#include "zustage/services/util/SceneObjectExtension.h"

#include <functional>
#include <memory>
#include <utility>

namespace ZuStage {

/// A pool of plain components, which are only switched on and off. They stay under the pool's parent when handed out.
template <class T>
class SceneObjectPool : public ParkingPool<T> {
public:
    using Generator = std::function<Platform::Handle<T>()>;
    using ClearAction = std::function<void(T&)>;

    SceneObjectPool(Platform::SceneObject& parent, Generator generator, ClearAction clearAction, int initSize)
        : ParkingPool<T>(parent) {
        this->createFn = std::move(generator);
        this->deactivateFn = [this, clearAction = std::move(clearAction)](const Platform::Handle<T>& component) {
            Platform::guarded([&] {
                if (clearAction)
                    clearAction(*component);
                this->park(*component);
            });
        };
        this->activateFn = [this](const Platform::Handle<T>& component) {
            if (autoActivate)
                Platform::guarded([&] { component->sceneObject().setActive(true); });
        };
        ParkingPool<T>::preload(initSize);
    }
    SceneObjectPool(Platform::SceneObject& parent, Generator generator, int initSize)
        : SceneObjectPool(parent, std::move(generator), {}, initSize) {}
    SceneObjectPool(Generator generator, ClearAction clearAction, int initSize)
        : SceneObjectPool(Platform::SceneObject::create("SceneObjectPool"), std::move(generator),
                          std::move(clearAction), initSize) {}
    SceneObjectPool(Generator generator, int initSize) : SceneObjectPool(std::move(generator), {}, initSize) {}

    /// Whether `pop` switches the objects on, as it does at first.
    void setAutoActivate(bool activate) { autoActivate = activate; }

private:
    bool autoActivate = true;
};

/// Calls `clear` on the components that come back.
template <class T>
class GeneratorSceneObjectPool : public SceneObjectPool<T> {
public:
    using typename SceneObjectPool<T>::Generator;

    GeneratorSceneObjectPool(Platform::SceneObject& parent, Generator generator, int initSize)
        : SceneObjectPool<T>(parent, std::move(generator), &T::clear, initSize) {}
    GeneratorSceneObjectPool(Generator generator, int initSize)
        : SceneObjectPool<T>(std::move(generator), &T::clear, initSize) {}
};

/// Pools copies of a template by their T, which is added to them if the template has none.
template <class T>
class CustomSceneObjectPool : public GeneratorSceneObjectPool<T> {
public:
    CustomSceneObjectPool(Platform::SceneObject& root, std::shared_ptr<const Platform::SceneTemplate> template_,
                          int initSize)
        : GeneratorSceneObjectPool<T>(
              root,
              [template_ = std::move(template_)]() -> Platform::Handle<T> {
                  return SceneObjectExtension::addOrGetComponent<T>(template_->instantiate());
              },
              initSize) {}
};

/// Makes a copy of any template poolable.
class PoolSceneObject : public Platform::Component, public ZuEngine::IPoolObject {
public:
    void clear() override {}
};

/// Pools plain copies of a template, which outlast scene loads, under an object named after it.
class BasicSceneObjectPool : public GeneratorSceneObjectPool<PoolSceneObject> {
public:
    BasicSceneObjectPool(const std::shared_ptr<const Platform::SceneTemplate>& template_, int initSize);
};

/// Makes `maxCap` copies up front and never has more than that handed out.
class MaxCappedSceneObjectPool final : public BasicSceneObjectPool {
public:
    MaxCappedSceneObjectPool(const std::shared_ptr<const Platform::SceneTemplate>& template_, int maxCap)
        : BasicSceneObjectPool(template_, maxCap), maxCap(maxCap) {}

    /// Null at the cap.
    Platform::Handle<PoolSceneObject> pop() override;
    void push(Platform::Handle<PoolSceneObject> object) override;
    void preload(int size) override;

    /// How many are handed out.
    int currentCount() const { return handedOut; }
    void setCurrentCount(int count) { handedOut = count; }

private:
    int maxCap;
    int handedOut = 0;
};

}  // namespace ZuStage
