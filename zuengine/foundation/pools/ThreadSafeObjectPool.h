#pragma once

#include "zuengine/foundation/pools/ObjectPool.h"

#include <mutex>

namespace ZuEngine {

/// A pool whose `push` and `pop`, and nothing else, may be called from any thread. Callbacks run under its lock.
template <class T, class Ref = std::shared_ptr<T>>
class ThreadSafeObjectPool : public ObjectPool<T, Ref> {
    using Base = ObjectPool<T, Ref>;

public:
    using typename Base::Callback;
    using typename Base::Factory;

    explicit ThreadSafeObjectPool(Factory generator, int initSize = 0) : Base(std::move(generator), {}, initSize) {}
    ThreadSafeObjectPool(Factory generator, Callback disposeFn, int initSize)
        : Base(std::move(generator), std::move(disposeFn), initSize) {}
    ThreadSafeObjectPool(Factory generator, Callback activateFn, Callback disposeFn, int initSize)
        : Base(std::move(generator), {}, std::move(activateFn), std::move(disposeFn), initSize) {}
    ThreadSafeObjectPool(Factory generator, Callback deactivateFn, Callback activateFn, Callback disposeFn,
                         int initSize)
        : Base(std::move(generator), std::move(deactivateFn), std::move(activateFn), std::move(disposeFn), initSize) {}

    void push(Ref obj) override {
        const std::scoped_lock lock(lockObject);
        Base::push(std::move(obj));
    }

    Ref pop() override {
        const std::scoped_lock lock(lockObject);
        return Base::pop();
    }

private:
    std::recursive_mutex lockObject;  // `pop` calls itself to skip a dead entry
};

}  // namespace ZuEngine
