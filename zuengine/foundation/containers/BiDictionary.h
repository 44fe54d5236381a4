#pragma once

#include "zuengine/foundation/core/SlotDictionary.h"

#include <concepts>
#include <optional>
#include <utility>

namespace ZuEngine {

/// A one-to-one table that is searched from either side. A refused change changes nothing. Where A and B are one type,
/// the short forms mean forwards.
template <class A, class B>
class BiDictionary {
    static constexpr bool distinctSides = !std::same_as<A, B>;

public:
    // These fail for an absent key.
    B getForwards(const A& a) const { return forward.at(a); }
    A getBackwards(const B& b) const { return backward.at(b); }
    B operator[](const A& a) const { return getForwards(a); }
    A operator[](const B& b) const requires distinctSides { return getBackwards(b); }

    std::optional<B> tryGetForwards(const A& a) const { return copyOf(forward.find(a)); }
    std::optional<A> tryGetBackwards(const B& b) const { return copyOf(backward.find(b)); }
    std::optional<B> tryGet(const A& a) const { return tryGetForwards(a); }
    std::optional<A> tryGet(const B& b) const requires distinctSides { return tryGetBackwards(b); }

    bool contains(const A& a) const { return forward.contains(a); }
    bool contains(const B& b) const requires distinctSides { return backward.contains(b); }

    void add(A a, B b) {
        if (forward.contains(a) || backward.contains(b))
            throw DuplicateKeyException();
        forward.add(a, b);
        backward.add(std::move(b), std::move(a));
    }

    /// Pairs `a` with `value` in place of its present partner; fails if `value` belongs to another.
    void set(A a, B value) {
        if (const A* owner = backward.find(value); owner && !areEqual(*owner, a))
            throw DuplicateKeyException();
        if (forward.contains(a))
            remove(a);
        add(std::move(a), std::move(value));
    }

    /// Fails for an absent key.
    void remove(const A& a) {
        backward.remove(forward.at(a));
        forward.remove(a);
    }

private:
    template <class T>
    static std::optional<T> copyOf(const T* found) {
        return found ? std::optional<T>(*found) : std::nullopt;
    }

    SlotDictionary<A, B> forward;
    SlotDictionary<B, A> backward;
};

}  // namespace ZuEngine
