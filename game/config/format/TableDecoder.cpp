/*
 * Turns the object graph of one stream into C++ rows, steered by a ColumnType that describes the
 * target. decode parses the bytes, checks the root's class and hands the root to readList, which
 * sizes the target and calls read for each element; read goes back through readList and readRow
 * for nested values. Lists, texts and big numbers are charged to one allowance that the whole call
 * shares. If a FormatException ends the work, the target may already be resized and partly filled.
 */
#include "game/config/format/ObjectGraph.h"
#include "game/config/format/TableFile.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace Kestin::Orvale::TableFile {

namespace {

using Nrbf::failMalformed;
using Nrbf::ObjectGraph;
using Nrbf::Primitive;
using Kind = ColumnType::Kind;
using Object = ObjectGraph::Object;
using Value = ObjectGraph::Value;

/// Room for 1e9864. Reading a number takes the square of its length.
constexpr std::size_t mostWords = 1024;

/// Copies a graph into rows. It follows the row classes, which do not nest without end, so a cycle cannot hold it.
class Decoder {
public:
    // A stream of 1,000 bytes may fill 256,000 + 1,048,576 = 1,304,576 bytes; the fixed part
    // leaves room for tiny streams.
    Decoder(const ObjectGraph& graph, std::size_t streamSize) : graph(graph), allowance(256 * streamSize + (1 << 20)) {}

    void readList(const Object& list, const ColumnType& type, void* target) {
        const Object& items = objectOf(required(list, type.listMember("_items")), Object::Kind::Array);
        const auto size = primitive<std::int32_t>(required(list, type.listMember("_size")), Primitive::Int32);
        // The array may be longer than _size, and its surplus is skipped; the reverse would index
        // past its end.
        if (size < 0 || static_cast<std::size_t>(size) > items.count)
            failMalformed("a list is longer than its array");
        // Charged before the resize, so that a size out of proportion throws instead of
        // allocating. This pays for the elements themselves; the texts and lists inside them are
        // charged when they are read.
        spend(size * type.element->size);
        type.resize(target, size);
        for (int index = 0; index < size; ++index)
            read(graph.valueOf(items, index), *type.element, type.at(target, index));
    }

private:
    void read(const Value& value, const ColumnType& type, void* target) {
        switch (type.kind) {
        case Kind::Text: return store(target, text(value));
        case Kind::TextKey: return store(target, LocalizationKey(text(required(instanceOf(value, type), "key"))));
        case Kind::Bool: return store(target, primitive<std::uint8_t>(value, Primitive::Boolean) != 0);
        case Kind::Byte: return store(target, primitive<std::uint8_t>(value, Primitive::Byte));
        case Kind::Int: return store(target, primitive<std::int32_t>(value, Primitive::Int32));
        case Kind::Float: return store(target, primitive<float>(value, Primitive::Single));
        case Kind::Double: return store(target, primitive<double>(value, Primitive::Double));
        case Kind::BigInteger: return store(target, bigInteger(instanceOf(value, type)));
        case Kind::Enum: {
            const Value number = required(instanceOf(value, type), "value__");
            return type.setEnumValue(target, type.size == 1 ? primitive<std::uint8_t>(number, Primitive::Byte)
                                                            : primitive<std::int32_t>(number, Primitive::Int32));
        }
        // A null list leaves the target as it is, whereas a null row, key, enum or big number
        // fails in instanceOf.
        case Kind::List:
            if (value.kind != Value::Kind::Null)
                readList(instanceOf(value, type), type, target);
            return;
        case Kind::Row: return readRow(instanceOf(value, type), type, target);
        }
    }

    void readRow(const Object& row, const ColumnType& type, void* target) {
        for (const auto& column : type.columns) {
            if (const auto value = member(row, column.name))
                read(*value, *column.type, column.of(target));
        }
    }

    std::string text(const Value& value) {
        // The encoder writes an empty text as null, so null has to read back as empty.
        if (value.kind == Value::Kind::Null)
            return {};
        const std::string_view bytes = objectOf(value, Object::Kind::String).bytes;
        spend(bytes.size());
        return std::string(bytes);
    }

    // A small number stands in _sign alone, with _bits null. Otherwise _bits holds the magnitude
    // in words of 32 bits and _sign is just 1 or -1.
    BigInteger bigInteger(const Object& number) {
        const auto sign = primitive<std::int32_t>(required(number, "_sign"), Primitive::Int32);
        const Value bits = required(number, "_bits");
        if (bits.kind == Value::Kind::Null)
            return sign;
        const Object& words = objectOf(bits, Object::Kind::Array);
        if (words.count > mostWords || (sign != 1 && sign != -1))
            failMalformed("a big number is too long or has no sign");
        spend(words.bytes.size());
        const BigInteger base = std::int64_t{1} << 32;
        BigInteger magnitude;
        // The least significant word comes first, so the loop starts at the last: {5, 1} gives 1,
        // then 1 * 2^32 + 5 = 4294967301. Testing before the decrement keeps the unsigned index
        // from wrapping when it reaches zero.
        for (std::size_t index = words.count; index-- > 0;)
            (magnitude *= base) += primitive<std::uint32_t>(graph.valueOf(words, index), Primitive::UInt32);
        return sign < 0 ? -magnitude : std::move(magnitude);
    }

    template <class T>
    static T primitive(const Value& value, Primitive type) {
        // A Value's primitive is None unless set, so this also stops nulls and references before
        // their bytes are read.
        if (value.primitive != type)
            failMalformed("a number is of the wrong type");
        T number;
        // The bytes lie in the stream at any alignment, so they are copied, not read through a
        // cast pointer.
        std::memcpy(&number, value.bytes, sizeof number);
        return number;
    }

    template <class T>
    static void store(void* target, T value) {
        *static_cast<T*>(target) = std::move(value);
    }

    const Object& objectOf(const Value& value, Object::Kind kind) const {
        const Object* object = value.kind == Value::Kind::Reference ? &graph.objectOf(value.id) : nullptr;
        if (!object || object->kind != kind)
            failMalformed("a value is of the wrong kind");
        return *object;
    }

    const Object& instanceOf(const Value& value, const ColumnType& type) const {
        const Object& object = objectOf(value, Object::Kind::Instance);
        if (object.type->name != type.className)
            failMalformed("a value is not of the class " + type.className);
        return object;
    }

    // An empty optional means that the stream's class has no such member; a member that holds null
    // comes back as a Value of Kind::Null. The object must be an instance, since its type is
    // dereferenced.
    std::optional<Value> member(const Object& object, std::string_view name) const {
        const auto& names = object.type->memberNames;
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? std::nullopt : std::optional(graph.valueOf(object, found - names.begin()));
    }

    Value required(const Object& object, std::string_view name) const {
        const auto value = member(object, name);
        if (!value)
            failMalformed("the member " + std::string(name) + " is missing");
        return *value;
    }

    /// Each reference to a shared object makes a copy, so a small file could otherwise fill the memory.
    void spend(std::size_t bytes) {
        // Compared before subtracting, as the unsigned allowance would otherwise wrap to a huge
        // one.
        if (bytes > allowance)
            failMalformed("its rows are out of all proportion to the file");
        allowance -= bytes;
    }

    const ObjectGraph& graph;
    std::size_t allowance;
};

}  // namespace

bool decode(std::string_view bytes, const ColumnType& listType, void* list) {
    const ObjectGraph graph(bytes);
    const Object* root = graph.root();
    // A root without a class, or of another class, gives false; a wrong class further down throws.
    if (!root || !root->type || root->type->name != listType.className)
        return false;
    Decoder(graph, bytes.size()).readList(*root, listType, list);
    return true;
}

}  // namespace Kestin::Orvale::TableFile
