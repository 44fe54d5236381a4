#pragma once

#include "zuengine/foundation/pools/ObjectPool.h"

namespace ZuEngine {

/// A pool that, during a bulk operation, parks returned objects without deactivating them, since most will be taken
/// out again at once.
template <class T, class Ref = std::shared_ptr<T>>
class BulkObjectPool {
public:
    using Factory = typename ObjectPool<T, Ref>::Factory;
    using Callback = typename ObjectPool<T, Ref>::Callback;

    BulkObjectPool(Factory createFn, Callback deactivateFn, Callback activateFn, Callback disposeFn, int initSize)
        : tempPool([this] { return pool.pop(); }, {}, activateFn, disposeFn, 0),
          pool(std::move(createFn), std::move(deactivateFn), std::move(activateFn), std::move(disposeFn), initSize) {}

    void push(Ref obj) { current().push(std::move(obj)); }
    Ref pop() { return current().pop(); }
    void preload(int size) { pool.preload(size); }

    void beginBulkOp() { bulkMode = true; }

    void finishBulkOp() {
        bulkMode = false;
        while (tempPool.count() > 0)
            pool.push(tempPool.pop());
    }

    void dispose() {
        tempPool.dispose();
        pool.dispose();
    }

private:
    ObjectPool<T, Ref>& current() { return bulkMode ? tempPool : pool; }

    ObjectPool<T, Ref> tempPool;
    ObjectPool<T, Ref> pool;
    bool bulkMode = false;
};

}  // namespace ZuEngine
