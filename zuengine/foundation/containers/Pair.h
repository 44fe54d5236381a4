#pragma once

#include "zuengine/foundation/core/Comparers.h"
#include "zuengine/foundation/core/Equality.h"
#include "zuengine/foundation/core/Text.h"

#include <compare>
#include <cstddef>
#include <string>
#include <utility>

namespace ZuEngine {

/// The read-only face of two values. What is stored, or used as a key, is an ImmutablePair.
template <class A, class B>
class Pair {
public:
    virtual ~Pair() = default;

    virtual const A& a() const = 0;
    virtual const B& b() const = 0;

protected:
    Pair() = default;
    Pair(const Pair&) = default;
    Pair& operator=(const Pair&) = default;
};

/// Two values that are equal, hashed and shown as one: the usual composite key. It is replaced whole or not at all.
template <class A, class B>
class ImmutablePair : public Pair<A, B> {
public:
    ImmutablePair() = default;
    ImmutablePair(A a, B b) : first(std::move(a)), second(std::move(b)) {}

    const A& a() const final { return first; }
    const B& b() const final { return second; }

    bool operator==(const ImmutablePair& other) const {
        return areEqual(first, other.first) && areEqual(second, other.second);
    }
    std::size_t hash() const { return spread(Hash<A>{}(first)) ^ spread(Hash<B>{}(second)); }
    std::string toString() const { return formatText("({0}, {1})", first, second); }

private:
    // Small numbers hash to themselves, so a grid of (index, level) keys would otherwise share a handful of hashes.
    static std::size_t spread(std::size_t hash) { return hash * 0x9e3779b97f4a7c15; }

    A first{};
    B second{};
};

/// A sort key of two parts: ordered by `a`, then by `b`.
template <class A, class B>
class ComparablePair : public ImmutablePair<A, B> {
public:
    ComparablePair() = default;
    ComparablePair(A a, B b) : ImmutablePair<A, B>(std::move(a), std::move(b)) {}

    int CompareTo(const ComparablePair& other) const { return compareParts(*this, other); }
    std::weak_ordering operator<=>(const ComparablePair& other) const { return CompareTo(other) <=> 0; }

    static int compareParts(const ImmutablePair<A, B>& x, const ImmutablePair<A, B>& y) {
        return areEqual(x.a(), y.a()) ? compareValues(x.b(), y.b()) : compareValues(x.a(), y.a());
    }
};

/// Gives plain pairs the order of ComparablePair.
template <class A, class B>
struct PairComparer {
    static int Compare(const ImmutablePair<A, B>& x, const ImmutablePair<A, B>& y) {
        return ComparablePair<A, B>::compareParts(x, y);
    }

    bool operator()(const ImmutablePair<A, B>& x, const ImmutablePair<A, B>& y) const { return Compare(x, y) < 0; }
};

namespace Pairs {

template <class A, class B>
PairComparer<A, B> getComparer() {
    return {};
}

}  // namespace Pairs

}  // namespace ZuEngine
