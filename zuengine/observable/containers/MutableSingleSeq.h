/*
 * Holds at most one value and presents it as a sequence whose sole position is 0. `setContent`
 * announces an addition or an update, and `unSet` a removal. Both store the new state before they
 * announce it, so a listener that reads back sees the new content.
 */
#pragma once

#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/observable/core/ObservableEvents.h"
#include "zuengine/observable/core/Seq.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ZuEngine {

/// The writable observable optional value. Writing a value equal to the present one changes and announces nothing.
template <class T>
class MutableSingleSeq final : public Announcing<SingleSeq<T>> {
public:
    using Comparer = std::function<bool(const T& written, const T& held)>;

    MutableSingleSeq() = default;
    explicit MutableSingleSeq(PartOf owner) : Announcing<SingleSeq<T>>(owner) {}

    static std::shared_ptr<MutableSingleSeq> create() { return std::make_shared<MutableSingleSeq>(); }

    static std::shared_ptr<MutableSingleSeq> create(T content) {
        auto single = create();
        single->setContent(std::move(content));
        return single;
    }

    /// An empty value that judges equality by `comparer`.
    static std::shared_ptr<MutableSingleSeq> withComparer(Comparer comparer) {
        // Let through, a null comparer would silently select the standard equality.
        if (!comparer)
            throw ArgumentNullException("The comparer is missing.");
        auto single = create();
        single->comparer = std::move(comparer);
        return single;
    }

    int Count() const override { return held ? 1 : 0; }

    // The index is ignored, so every position gives the held value.
    T at(int) const override {
        if (!held)
            ObservableFailure::valueNotSet();
        return *held;
    }

    void setContent(T value) {
        if (!held) {
            // Copied, not moved: listeners get `value` itself, which stays intact even if one of
            // them calls `unSet`.
            held.emplace(value);
            this->events.onAdd(0, value);
        } else if (!(comparer ? comparer(value, *held) : areEqual(value, *held))) {
            // Writing 5 over 3 announces (0, 5, 3).
            const T old = std::exchange(*held, value);
            this->events.onUpdate(0, value, old);
        }
    }

    void unSet() {
        // Emptying an empty one announces nothing.
        if (const std::optional<T> old = std::exchange(held, std::nullopt))
            this->events.onRemove(0, *old);
    }

private:
    std::optional<T> held;
    Comparer comparer;  // null for the standard equality
};

}  // namespace ZuEngine
