/*
 * Hashes and log texts for the small key types, with each hash built from the same fields that the
 * defaulted equality compares, so equal pairs hash alike.
 */
#include "zuengine/foundation/containers/ValuePairs.h"

#include "zuengine/foundation/core/Equality.h"

#include <fmt/format.h>

namespace ZuEngine {

std::size_t StringPair::hash() const {
    // XOR ignores order: ("a", "b") and ("b", "a") share a hash and only equality tells them
    // apart.
    return Hash<std::string>{}(key) ^ Hash<std::string>{}(value);
}

std::string StringPair::toString() const {
    return fmt::format("[StringPair: key={0}, value={1}]", key, value);
}

std::size_t StringIntPair::hash() const {
    return hashOf(key, value);
}

std::string StringIntPair::toString() const {
    return fmt::format("[StringIntPair: key={0}, value={1}]", key, value);
}

std::size_t IntPair::hash() const {
    return hashOf(value1, value2);
}

std::string IntPair::toString() const {
    return fmt::format("[IntPair: value1={0}, value2={1}]", value1, value2);
}

}  // namespace ZuEngine
