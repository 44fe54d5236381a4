#pragma once

#include "game/config/format/Nrbf.h"

#include <cstddef>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kestin::Orvale::Nrbf {

/// The objects of one stream, whatever their classes. It points into the stream's bytes. Every length, count and id is
/// checked, and the memory that it takes is in proportion to the stream's size; what is wrong throws FormatException.
class ObjectGraph {
public:
    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<Primitive> memberPrimitives;
    };

    struct Value {
        enum class Kind : std::uint8_t { Null, Primitive, Reference };

        Kind kind = Kind::Null;
        Primitive primitive = Primitive::None;
        std::int32_t id = 0;
        const char* bytes = nullptr;  // of a primitive
    };

    struct Object {
        enum class Kind : std::uint8_t { String, Instance, Array };

        Kind kind;
        Primitive primitive = Primitive::None;  // of an array's elements
        const Class* type = nullptr;
        std::string_view bytes;  // of a string or an array of primitives
        std::size_t first = 0;
        std::size_t count = 0;  // members or elements
    };

    explicit ObjectGraph(std::string_view stream);

    /// Null if the stream holds no object.
    const Object* root() const { return objects.empty() ? nullptr : &objectOf(rootId); }
    const Object& objectOf(std::int32_t id) const;
    /// A member or an element; the index is below the object's count.
    Value valueOf(const Object& object, std::size_t index) const;

private:
    class Parser;

    std::int32_t rootId = 0;
    std::deque<Class> classes;
    std::unordered_map<std::int32_t, Object> objects;
    std::vector<Value> values;
};

[[noreturn]] void failMalformed(std::string_view reason);

}  // namespace Kestin::Orvale::Nrbf
