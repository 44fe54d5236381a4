#pragma once

#include "zuengine/foundation/core/SlotSet.h"
#include "zuengine/foundation/pools/CtorObjectPool.h"

#include <deque>
#include <string>

namespace ZuEngine {

/// The spare collections of one type, each emptied on its way back. For the main thread only.
template <class Collection>
class CollectionPool {
public:
    static std::shared_ptr<Collection> pop() { return pool().pop(); }
    static void push(std::shared_ptr<Collection> collection) { pool().push(std::move(collection)); }

private:
    static constexpr int initialSize = 5;

    static ObjectPool<Collection>& pool() {
        static auto* const instance = new CtorObjectPool<Collection>(initialSize);
        return *instance;
    }
};

template <class T>
using HashSetPool = CollectionPool<SlotSet<T>>;

template <class T>
using QueuePool = CollectionPool<std::deque<T>>;

using StringBuilderPool = CollectionPool<std::string>;

}  // namespace ZuEngine
