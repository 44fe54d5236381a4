#include "game/config/format/ObjectGraph.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace Kestin::Orvale::Nrbf {

namespace {

constexpr int deepestNesting = 16;

std::size_t sizeOf(Primitive type) {
    using enum Primitive;
    switch (type) {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime: return 8;
    default: failMalformed("a primitive is of an unknown type");
    }
}

}  // namespace

void failMalformed(std::string_view reason) {
    throw ZuEngine::FormatException("The table file is damaged: " + std::string(reason) + ".");
}

class ObjectGraph::Parser {
public:
    Parser(ObjectGraph& graph, std::string_view stream)
        : graph(graph), rest(stream), mostValues(2 * stream.size() + 4096) {}

    void parse() {
        if (read<Record>() != Record::StreamHeader)
            failMalformed("the header is missing");
        graph.rootId = read<std::int32_t>();
        read<std::int32_t>();  // the id of remoting headers
        if (read<std::int32_t>() != 1 || read<std::int32_t>() != 0)
            failMalformed("the version is not 1.0");
        for (Record record = nextRecord(); record != Record::MessageEnd; record = nextRecord())
            readObject(record, 0);
        for (const std::int32_t id : references)
            graph.objectOf(id);
    }

private:
    std::string_view take(std::size_t size) {
        if (size > rest.size())
            failMalformed("it ends too early");
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    template <class T>
    T read() {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t readCount() {
        const auto count = read<std::int32_t>();
        if (count < 0)
            failMalformed("a count is negative");
        return static_cast<std::size_t>(count);
    }

    /// Its length comes first, seven bits to a byte.
    std::string_view readText() {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = read<std::uint8_t>();
            length |= std::size_t{byte & 0x7fu} << shift;
            if (byte < 0x80)
                return take(length);
        }
        failMalformed("the length of a text is too long");
    }

    Primitive readPrimitiveType() {
        const auto type = read<Primitive>();
        sizeOf(type);
        return type;
    }

    void readLibraryId() {
        if (!libraries.contains(read<std::int32_t>()))
            failMalformed("a class is of an unknown library");
    }

    /// Libraries may come before any record.
    Record nextRecord() {
        auto record = read<Record>();
        for (; record == Record::Library; record = read<Record>()) {
            libraries.insert(read<std::int32_t>());
            readText();
        }
        return record;
    }

    /// What follows a member's type. Gives the primitive, if that is what the member is.
    Primitive readTypeDetails(MemberType type) {
        switch (type) {
        case MemberType::Primitive: return readPrimitiveType();
        case MemberType::PrimitiveArray: readPrimitiveType(); break;
        case MemberType::SystemClass: readText(); break;
        case MemberType::Class:
            readText();
            readLibraryId();
            break;
        case MemberType::String:
        case MemberType::Object:
        case MemberType::ObjectArray:
        case MemberType::StringArray: break;
        default: failMalformed("a member is of an unknown type");
        }
        return Primitive::None;
    }

    const Class& readClass(bool hasLibrary) {
        Class& type = graph.classes.emplace_back();
        type.name = readText();
        const std::size_t count = readCount();
        while (type.memberNames.size() < count)
            type.memberNames.push_back(readText());
        for (const char memberType : take(count))
            type.memberPrimitives.push_back(readTypeDetails(static_cast<MemberType>(memberType)));
        if (hasLibrary)
            readLibraryId();
        return type;
    }

    std::int32_t readObject(Record record, int depth) {
        if (depth > deepestNesting)
            failMalformed("records are nested too deeply");
        const auto id = read<std::int32_t>();
        switch (record) {
        case Record::String: add(id, {.kind = Object::Kind::String, .bytes = readText()}); break;
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
            readInstance(id, readClass(record == Record::ClassWithMembersAndTypes), depth);
            break;
        case Record::ClassWithId:
            if (const Class* type = graph.objectOf(read<std::int32_t>()).type)
                readInstance(id, *type, depth);
            else
                failMalformed("a record borrows the class of an object that has none");
            break;
        case Record::Array:
        case Record::ArraySinglePrimitive:
        case Record::ArraySingleObject:
        case Record::ArraySingleString: readArray(id, record, depth); break;
        default: failMalformed("a record is of an unexpected type");
        }
        return id;
    }

    void readInstance(std::int32_t id, const Class& type, int depth) {
        const std::size_t count = type.memberNames.size();
        const std::size_t first = reserveValues(count);
        add(id, {.kind = Object::Kind::Instance, .type = &type, .first = first, .count = count});
        for (std::size_t index = 0; index < count; ++index) {
            const Primitive primitive = type.memberPrimitives[index];
            const Value value = primitive == Primitive::None ? readValue(nextRecord(), depth)
                                                             : Value{.kind = Value::Kind::Primitive,
                                                                     .primitive = primitive,
                                                                     .bytes = take(sizeOf(primitive)).data()};
            graph.values[first + index] = value;
        }
    }

    void readArray(std::int32_t id, Record record, int depth) {
        if (record == Record::Array && (read<std::uint8_t>() > 1 || read<std::int32_t>() != 1))
            failMalformed("an array has several dimensions or a lower bound");
        const std::size_t count = readCount();
        const Primitive primitive = record == Record::Array                  ? readTypeDetails(read<MemberType>())
                                    : record == Record::ArraySinglePrimitive ? readPrimitiveType()
                                                                             : Primitive::None;
        if (primitive != Primitive::None)
            return add(id, {.kind = Object::Kind::Array,
                            .primitive = primitive,
                            .bytes = take(count * sizeOf(primitive)),
                            .count = count});

        const std::size_t first = reserveValues(count);
        add(id, {.kind = Object::Kind::Array, .first = first, .count = count});
        for (std::size_t index = 0; index < count;) {
            const Record element = nextRecord();
            if (element == Record::NullMultiple256 || element == Record::NullMultiple) {
                index += element == Record::NullMultiple ? readCount() : read<std::uint8_t>();
                if (index > count)
                    failMalformed("a run of nulls is longer than its array");
            } else {
                const Value value = readValue(element, depth);
                graph.values[first + index++] = value;
            }
        }
    }

    Value readValue(Record record, int depth) {
        if (record == Record::Null)
            return {};
        if (record == Record::MemberReference)
            return {.kind = Value::Kind::Reference, .id = references.emplace_back(read<std::int32_t>())};
        return {.kind = Value::Kind::Reference, .id = readObject(record, depth + 1)};
    }

    std::size_t reserveValues(std::size_t count) {
        const std::size_t first = graph.values.size();
        if (count > mostValues - first)
            failMalformed("a count is out of all proportion to the file");
        graph.values.resize(first + count);
        return first;
    }

    void add(std::int32_t id, const Object& object) {
        if (!graph.objects.try_emplace(id, object).second)
            failMalformed("two objects have one id");
    }

    ObjectGraph& graph;
    std::string_view rest;
    const std::size_t mostValues;  // a value takes a byte at least, but for the nulls that pad a list to its capacity
    std::unordered_set<std::int32_t> libraries;
    std::vector<std::int32_t> references;
};

ObjectGraph::ObjectGraph(std::string_view stream) {
    Parser(*this, stream).parse();
}

const ObjectGraph::Object& ObjectGraph::objectOf(std::int32_t id) const {
    const auto found = objects.find(id);
    if (found == objects.end())
        failMalformed("an id names no object");
    return found->second;
}

ObjectGraph::Value ObjectGraph::valueOf(const Object& object, std::size_t index) const {
    if (object.primitive == Primitive::None)
        return values[object.first + index];
    return {.kind = Value::Kind::Primitive,
            .primitive = object.primitive,
            .bytes = object.bytes.data() + index * sizeOf(object.primitive)};
}

}  // namespace Kestin::Orvale::Nrbf
