#pragma once

#include "zuengine/foundation/pools/ObjectPool.h"

#include <boost/core/demangle.hpp>

namespace ZuEngine {

/// A pool of default-constructed objects, each reset by its `clear()` when it comes back.
template <class T>
class CtorObjectPool : public ObjectPool<T> {
public:
    explicit CtorObjectPool(int initSize = 0) : ObjectPool<T>(make, clear, {}, clear, initSize) {}

private:
    static std::shared_ptr<T> make() { return std::make_shared<T>(); }
    static void clear(const std::shared_ptr<T>& obj) { obj->clear(); }
};

/// A CtorObjectPool that reports an object returned twice or handed out twice, and carries on.
template <std::derived_from<IMonitoredPoolObject> T>
class MonitoredCtorObjectPool : public ObjectPool<T> {
public:
    explicit MonitoredCtorObjectPool(int initSize = 0)
        : ObjectPool<T>([this] { return make(); }, [this](const auto& obj) { deactivate(*obj); },
                        [](const auto& obj) { activate(*obj); }, [](const auto& obj) { obj->clear(); }, 0) {
        this->preload(initSize);
    }

private:
    std::shared_ptr<T> make() {
        auto obj = std::make_shared<T>();
        obj->setInPool(true);
        unused = obj.get();
        return obj;
    }

    void deactivate(T& obj) {
        const bool preloaded = std::exchange(unused, nullptr) == &obj;
        if (obj.inPool() && !preloaded)
            report("Error! Object is already in pool! ");
        obj.clear();
        obj.setInPool(true);
    }

    static void activate(T& obj) {
        if (!obj.inPool())
            report("Error! Object is not in pool! ");
        obj.setInPool(false);
    }

    static void report(const char* message) { LogUtil::logError(message + boost::core::demangle(typeid(T).name())); }

    const T* unused = nullptr;  // the newest object, which is born marked idle, until the next return
};

}  // namespace ZuEngine
