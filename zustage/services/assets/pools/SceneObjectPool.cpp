#include "zustage/services/assets/pools/SceneObjectPool.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

using namespace Platform;

REGISTER_COMPONENT(PoolSceneObject);

BasicSceneObjectPool::BasicSceneObjectPool(const std::shared_ptr<const SceneTemplate>& template_, int initSize)
    : GeneratorSceneObjectPool(
          SceneObject::create(template_->name() + "Pool"),
          [template_]() -> Handle<PoolSceneObject> {
              SceneObject& copy = template_->instantiate();
              copy.keepAcrossScenes();
              return SceneObjectExtension::addOrGetComponent<PoolSceneObject>(copy);
          },
          initSize) {}

Handle<PoolSceneObject> MaxCappedSceneObjectPool::pop() {
    if (handedOut >= maxCap)
        return nullptr;
    // The base calls pop again when it meets a destroyed object, and that must not count twice.
    const int before = handedOut;
    Handle<PoolSceneObject> object = BasicSceneObjectPool::pop();
    handedOut = before + 1;
    return object;
}

void MaxCappedSceneObjectPool::push(Handle<PoolSceneObject> object) {
    // A copy that was destroyed while in use frees its place; the null of a refused pop never had one.
    if (object != Handle<PoolSceneObject>())
        --handedOut;
    BasicSceneObjectPool::push(std::move(object));
}

void MaxCappedSceneObjectPool::preload(int size) {
    const int before = handedOut;  // preloading pushes copies that were never handed out
    BasicSceneObjectPool::preload(size);
    handedOut = before;
}

}  // namespace ZuStage
