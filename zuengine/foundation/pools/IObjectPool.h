#pragma once

#include <any>
#include <memory>

namespace ZuEngine {

/// An object that a pool can reset for its next use.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual void clear() = 0;
};

/// A pooled object that knows whether it is idle, so that returning it twice is noticed.
class IMonitoredPoolObject : public virtual IPoolObject {
public:
    virtual bool inPool() const = 0;
    virtual void setInPool(bool inPool) = 0;
};

/// A pool of T. `Ref` is how the objects are held: anything that can be empty and is then false, such as a pointer or
/// a scene handle.
template <class T = void, class Ref = std::shared_ptr<T>>
class IObjectPool;

/// `IObjectPool<>` is any pool, for those who do not know its element type.
template <>
class IObjectPool<> {
public:
    virtual ~IObjectPool() = default;

    /// An object that is not of the pool's type is ignored.
    virtual void pushUnsafe(const std::any& obj) = 0;
    virtual std::any popUnsafe() = 0;

    /// Makes idle objects until the pool has made `size` in all, counting those that are handed out.
    virtual void preload(int size) = 0;
    /// Throws the idle objects away; the pool stays usable.
    virtual void flush() = 0;
    /// Throws the idle objects away and ends the pool.
    virtual void dispose() = 0;
};

template <class T, class Ref>
class IObjectPool : public virtual IObjectPool<> {
public:
    virtual void push(Ref obj) = 0;
    virtual Ref pop() = 0;
};

}  // namespace ZuEngine
