#pragma once

#include "zuengine/foundation/containers/Pair.h"

namespace ZuEngine {

/// Three values that are equal, hashed and shown as one.
template <class A, class B, class C>
class Triplet {
public:
    Triplet() = default;
    Triplet(A a, B b, C c) : pair(std::move(a), std::move(b)), third(std::move(c)) {}

    const A& a() const { return pair.a(); }
    const B& b() const { return pair.b(); }
    const C& c() const { return third; }
    const ImmutablePair<A, B>& ab() const { return pair; }

    bool operator==(const Triplet& other) const { return pair == other.pair && areEqual(third, other.third); }
    std::size_t hash() const { return hashOf(a(), b(), third); }
    std::string toString() const { return formatText("({0}, {1})", pair, third); }

private:
    ImmutablePair<A, B> pair;
    C third{};
};

/// A sort key of three parts: ordered by `a`, then `b`, then `c`. It has an order only; no two of them are equal.
template <class A, class B, class C>
class ComparableTriplet {
public:
    ComparableTriplet() = default;
    ComparableTriplet(A a, B b, C c) : pair(std::move(a), std::move(b)), third(std::move(c)) {}

    const A& a() const { return pair.a(); }
    const B& b() const { return pair.b(); }
    const C& c() const { return third; }
    const ComparablePair<A, B>& ab() const { return pair; }

    int CompareTo(const ComparableTriplet& other) const {
        return pair == other.pair ? compareValues(third, other.third) : pair.CompareTo(other.pair);
    }
    std::weak_ordering operator<=>(const ComparableTriplet& other) const { return CompareTo(other) <=> 0; }

private:
    ComparablePair<A, B> pair;
    C third{};
};

}  // namespace ZuEngine
