#pragma once

#include "zuengine/events/EventStream.h"
#include "zuengine/foundation/core/Value.h"

#include <type_traits>

namespace ZuEngine {

/// A Generator of any type.
class IGenerator {
public:
    virtual ~IGenerator() = default;

    /// Drops every handler of the stream, which stays usable.
    virtual void dispose() = 0;
    /// Throws InvalidCastException if the value is not of the stream's type.
    virtual void pushUnsafe(const Value& value) = 0;
};

/// The producer side of an EventStream.
template <class T>
class Generator final : public IGenerator {
public:
    const EventStream<T>& stream() const { return stream_; }

    /// Calls the weak handlers as a SmartEvent does, then the strong ones up to the first that fails.
    void push(const T& value) { stream_.push(value); }

    void pushUnsafe(const Value& value) override {
        if constexpr (requires { typename T::element_type; } || std::is_pointer_v<T>) {
            if (value.empty())
                return push(T());
        }
        push(value.as<T>());
    }

    void dispose() override { stream_.dispose(); }

private:
    EventStream<T> stream_;
};

}  // namespace ZuEngine
