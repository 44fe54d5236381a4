#pragma once

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/foundation/pools/IObjectPool.h"

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace ZuEngine {

/// A stack of idle objects that makes a new one when it runs dry. A callback that is left empty does nothing.
///
/// A pool that overrides `create`, `push` or `preload` passes an initial size of 0 and preloads in its own constructor.
template <class T, class Ref = std::shared_ptr<T>>
class ObjectPool : public IObjectPool<T, Ref> {
public:
    using Factory = std::function<Ref()>;
    using Callback = std::function<void(const Ref&)>;

    /// For derived pools that set the callbacks themselves.
    ObjectPool() = default;
    explicit ObjectPool(Factory createFn, Callback onPoolDispose = {}, int initSize = 0)
        : ObjectPool(std::move(createFn), {}, {}, std::move(onPoolDispose), initSize) {}
    ObjectPool(Factory createFn, Callback deactivateFn, Callback activateFn, Callback onPoolDispose, int initSize)
        : createFn(std::move(createFn)), deactivateFn(std::move(deactivateFn)), activateFn(std::move(activateFn)),
          onPoolDispose(std::move(onPoolDispose)) {
        ObjectPool::preload(initSize);
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// The number of idle objects.
    int count() const { return static_cast<int>(pool.size()); }
    /// The number of objects made since the last flush; -1 once the pool is disposed.
    int generatedNum() const { return generated; }

    /// Never throws: if the object cannot be taken back, that is logged and the object is dropped.
    void push(Ref obj) override {
        if (!obj)
            return;
        try {
            requireLive();
            run(deactivateFn, obj);
            pool.push_back(std::move(obj));
        } catch (...) {
            LogUtil::logException(std::current_exception());
        }
    }

    Ref pop() override {
        requireLive();
        const bool isNew = pool.empty();
        Ref obj = isNew ? create() : takeTop();
        if (isNew) {
            ++generated;
        } else if (!obj) {  // a scene object that was destroyed while it was idle
            LogUtil::logError("Null Object detected in ObjectPool");
            return pop();
        }
        run(activateFn, obj);
        return obj;
    }

    void pushUnsafe(const std::any& obj) final {
        if (Ref typed = cast(obj))
            push(std::move(typed));
    }
    std::any popUnsafe() final { return pop(); }

    void preload(int size) override {
        requireLive();
        if (generated >= size)
            return;
        for (int missing = size - generated; missing > 0; --missing)
            push(create());
        generated = size;
    }

    void flush() override {
        if (generated == disposed)
            return;
        while (!pool.empty())
            run(onPoolDispose, takeTop());
        generated = 0;
    }

    void dispose() override {
        const std::vector<Ref> idle = pool;  // the callback may return objects to this pool
        for (auto obj = idle.rbegin(); obj != idle.rend(); ++obj)
            run(onPoolDispose, *obj);
        pool = {};
        generated = disposed;
        createFn = nullptr;
        deactivateFn = activateFn = onPoolDispose = nullptr;
    }

protected:
    virtual Ref create() {
        if (!createFn)
            throw InvalidOperationException("The pool has no way to create objects.");
        return createFn();
    }

    /// What `pushUnsafe` was given, or empty if it is no T. Understands a Ref and a `shared_ptr<IPoolObject>`; a pool
    /// whose objects come back through another kind of reference overrides this.
    virtual Ref cast(const std::any& obj) const {
        if (const Ref* typed = std::any_cast<Ref>(&obj))
            return *typed;
        if constexpr (std::same_as<Ref, std::shared_ptr<T>> && std::derived_from<T, IPoolObject>)
            if (const auto* pooled = std::any_cast<std::shared_ptr<IPoolObject>>(&obj))
                return std::dynamic_pointer_cast<T>(*pooled);
        return Ref{};
    }

    Factory createFn;
    Callback deactivateFn;   // on every object that comes in, preloaded ones included
    Callback activateFn;     // on every object that goes out
    Callback onPoolDispose;  // on every idle object that is thrown away

private:
    static constexpr int disposed = -1;

    static void run(const Callback& callback, const Ref& obj) {
        if (callback)
            callback(obj);
    }

    void requireLive() const {
        if (generated == disposed)
            throw InvalidOperationException("The pool has been disposed.");
    }

    Ref takeTop() {
        Ref obj = std::move(pool.back());
        pool.pop_back();
        return obj;
    }

    std::vector<Ref> pool;
    int generated = 0;
};

}  // namespace ZuEngine
