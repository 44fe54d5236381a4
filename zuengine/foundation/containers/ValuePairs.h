#pragma once

#include <boost/describe/class.hpp>

#include <cstddef>
#include <string>

namespace ZuEngine {

/// A text under a text key.
struct StringPair {
    std::string key;
    std::string value;

    bool operator==(const StringPair&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};
BOOST_DESCRIBE_STRUCT(StringPair, (), (key, value))

/// A world map's identifier with a floor's row or a level: the key of most data of the tower.
struct StringIntPair {
    std::string key;
    int value = 0;

    bool operator==(const StringIntPair&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};
BOOST_DESCRIBE_STRUCT(StringIntPair, (), (key, value))

/// Two numbers. The names of the fields are in the players' save files.
struct IntPair {
    int value1 = 0;
    int value2 = 0;

    bool operator==(const IntPair&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};
BOOST_DESCRIBE_STRUCT(IntPair, (), (value1, value2))

}  // namespace ZuEngine
