#pragma once

namespace Platform {

/// Work of the engine that ends in a later frame, such as a load or a request. Routines wait for it.
/// Operations live in shared_ptr and are read on the main thread only.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const { return isDone() ? 1.f : 0.f; }
};

}  // namespace Platform
