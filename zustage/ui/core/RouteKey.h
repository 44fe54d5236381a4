#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ZuStage {

/// An element's position in its tree, as interned by UIRouter. The root's is 0.
using RouteCode = std::uint16_t;
/// A property name or path name, as interned by UIRouter. 0 is "no name".
using NameToken = std::uint16_t;

/// Names one property of one element within an element tree.
struct RouteKey {
    RouteCode routeCode = 0;
    NameToken keyCode = 0;

    bool operator==(const RouteKey&) const = default;
};

}  // namespace ZuStage

template <>
struct std::hash<ZuStage::RouteKey> {
    std::size_t operator()(ZuStage::RouteKey key) const { return std::size_t{key.routeCode} << 16 | key.keyCode; }
};
