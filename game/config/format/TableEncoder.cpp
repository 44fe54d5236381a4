/*
 * Writes a list of rows as a stream of records, steered by the same kind of ColumnType as the
 * decoder. encode writes the header, the library and the root list; nested lists, rows and arrays
 * leave a reference with a new id and queue their own writing, and encode runs that queue until it
 * is empty. One counter gives out the ids after the library's, and two maps remember the classes
 * and texts already written, so that repeats become references. An Encoder serves one call, during
 * which the list and its ColumnTypes must stay unchanged, as the queue points into both.
 */
#include "game/config/format/Nrbf.h"
#include "game/config/format/TableFile.h"
#include "platform/assets/Bytes.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <deque>
#include <functional>
#include <limits>
#include <unordered_map>

namespace Kestin::Orvale::TableFile {

namespace {

using Nrbf::MemberType;
using Nrbf::Primitive;
using Nrbf::Record;
using Kind = ColumnType::Kind;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::string_view libraryName = "Glimmerwick";

/// How a class record declares a member, or an array its elements.
struct Declared {
    MemberType type;
    Primitive primitive = Primitive::None;
    std::string className;
};

using Members = std::vector<std::pair<std::string, Declared>>;

// Decides both the record that defines a class and whether a library id goes with it, so
// declarations and definitions have to ask here alike.
bool isSystemClass(const ColumnType& type) {
    return type.kind == Kind::BigInteger || (type.kind == Kind::List && !type.isCellList);
}

// Keys, enums and rows fall to the default as library classes, big numbers and plain lists as
// system classes.
Declared declared(const ColumnType& type) {
    switch (type.kind) {
    case Kind::Text: return {MemberType::String};
    case Kind::Bool: return {MemberType::Primitive, Primitive::Boolean};
    case Kind::Byte: return {MemberType::Primitive, Primitive::Byte};
    case Kind::Int: return {MemberType::Primitive, Primitive::Int32};
    case Kind::Float: return {MemberType::Primitive, Primitive::Single};
    case Kind::Double: return {MemberType::Primitive, Primitive::Double};
    default:
        return {isSystemClass(type) ? MemberType::SystemClass : MemberType::Class, Primitive::None, type.className};
    }
}

// A class array keeps the element's own member type and adds brackets to its name: a class "Row"
// gives "Row[]".
Declared arrayOf(const Declared& element) {
    if (element.type == MemberType::Primitive)
        return {MemberType::PrimitiveArray, element.primitive};
    if (element.type == MemberType::String)
        return {MemberType::StringArray};
    return {element.type, Primitive::None, element.className + "[]"};
}

// The order here is the order in which writeInstance and writeBigInteger write the values. A
// change on one side alone would make readers take one member's bytes for another's.
Members membersOf(const ColumnType& type) {
    const Declared int32{MemberType::Primitive, Primitive::Int32};
    switch (type.kind) {
    case Kind::TextKey: return {{"key", {MemberType::String}}};
    case Kind::BigInteger: return {{"_sign", int32}, {"_bits", {MemberType::PrimitiveArray, Primitive::UInt32}}};
    case Kind::Enum: return {{"value__", {MemberType::Primitive, type.size == 1 ? Primitive::Byte : Primitive::Int32}}};
    case Kind::List:
        return {{type.listMember("_items"), arrayOf(declared(*type.element))},
                {type.listMember("_size"), int32},
                {type.listMember("_version"), int32}};
    default:
        Members members;
        for (const auto& column : type.columns)
            members.emplace_back(column.name, declared(*column.type));
        return members;
    }
}

/// Values are written where they belong; rows, lists and arrays are referred to there, and follow in turn.
class Encoder {
public:
    std::string encode(const ColumnType& listType, void* list) {
        put(Record::StreamHeader, rootId, std::int32_t{-1}, std::int32_t{1}, std::int32_t{0});
        put(Record::Library, libraryId);
        out.writeText(libraryName);
        writeInstance(rootId, listType, list);
        // The entry is popped after its call because it must live while it runs. Running it may
        // append more entries, which leaves a reference to the front of a deque valid.
        for (; !pending.empty(); pending.pop_front())
            pending.front()();
        put(Record::MessageEnd);
        return out.take();
    }

private:
    // Writes the arguments from left to right, each with its own static type, so the casts at the
    // calls matter.
    template <class... Values>
    void put(const Values&... values) {
        (out.write(values), ...);
    }

    void putBytes(const void* value, std::size_t size) {
        for (const char byte : std::string_view(static_cast<const char*>(value), size))
            put(byte);
    }

    // Takes the id now and writes the object later, so that the members of the current object stay
    // together. The id is captured by value, since lastId has moved on by the time the entry runs.
    template <class Write>
    void refer(Write write) {
        put(Record::MemberReference, ++lastId);
        pending.emplace_back([write = std::move(write), id = lastId] { write(id); });
    }

    void writeValue(const ColumnType& type, void* value) {
        switch (type.kind) {
        case Kind::Text: return writeText(*static_cast<const std::string*>(value));
        case Kind::TextKey:
        case Kind::BigInteger:
        // Written in place under a negated id from the common counter: after id 6 comes -7, and
        // the next reference gets 8.
        case Kind::Enum: return writeInstance(-++lastId, type, value);  // nothing can refer to a negative id
        case Kind::List:
        case Kind::Row: return refer([this, &type, value](std::int32_t id) { writeInstance(id, type, value); });
        default: return putBytes(value, type.size);
        }
    }

    void writeText(const std::string& text) {
        if (text.empty())
            return put(Record::Null);
        // The id is reserved before it is known whether the text is new; lastId advances just for
        // a new one. After id 8 a first "a" becomes string 9, and a second "a" becomes a reference
        // to 9. The map's keys are views of the texts, not copies.
        const auto [known, isNew] = textIds.try_emplace(text, lastId + 1);
        if (!isNew)
            return put(Record::MemberReference, known->second);
        put(Record::String, ++lastId);
        out.writeText(text);
    }

    void writeInstance(std::int32_t id, const ColumnType& type, void* value) {
        writeClass(id, type);
        switch (type.kind) {
        case Kind::TextKey: return writeText(static_cast<const LocalizationKey*>(value)->key);
        case Kind::BigInteger: return writeBigInteger(*static_cast<const BigInteger*>(value));
        case Kind::Enum: return putBytes(value, type.size);
        case Kind::List:
            // This writes just the reference to the array; the count and the version follow it at
            // once, as membersOf declares them.
            refer([this, &type, value](std::int32_t arrayId) { writeArray(arrayId, type, value); });
            return put(static_cast<std::int32_t>(type.count(value)), std::int32_t{0});
        default:
            for (const auto& column : type.columns)
                writeValue(*column.type, column.of(value));
        }
    }

    // The first instance carries the full definition and later ones name its id. In a list of
    // three rows the array gets id 3 and the rows 4, 5 and 6; row 4 defines the class, and rows 5
    // and 6 refer to 4. The map goes by the address of the ColumnType, not by the class name.
    void writeClass(std::int32_t id, const ColumnType& type) {
        const auto [first, isNew] = classIds.try_emplace(&type, id);
        if (!isNew)
            return put(Record::ClassWithId, id, first->second);
        const Members members = membersOf(type);
        put(isSystemClass(type) ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id);
        out.writeText(type.className);
        put(static_cast<std::int32_t>(members.size()));
        for (const auto& member : members)
            out.writeText(member.first);
        // The member types form one block ahead of their details, so these two loops cannot be
        // merged.
        for (const auto& member : members)
            put(member.second.type);
        for (const auto& member : members)
            writeTypeDetails(member.second);
        if (!isSystemClass(type))
            put(libraryId);
    }

    // Strings and string arrays add nothing, primitives and their arrays add the primitive type,
    // system classes a name, and library classes a name and the library id. writeArray uses it for
    // its element type too.
    void writeTypeDetails(const Declared& member) {
        if (member.primitive != Primitive::None)
            put(member.primitive);
        if (!member.className.empty())
            out.writeText(member.className);
        if (member.type == MemberType::Class)
            put(libraryId);
    }

    void writeArray(std::int32_t id, const ColumnType& listType, void* list) {
        const auto count = static_cast<std::int32_t>(listType.count(list));
        const Declared element = declared(*listType.element);
        if (element.type == MemberType::Primitive)
            put(Record::ArraySinglePrimitive, id, count);
        else if (element.type == MemberType::String)
            put(Record::ArraySingleString, id, count);
        else
            put(Record::Array, id, std::uint8_t{0}, std::int32_t{1}, count, element.type);  // plain, of rank 1
        writeTypeDetails(element);
        for (std::int32_t index = 0; index < count; ++index)
            writeValue(*listType.element, listType.at(list, index));
    }

    void writeBigInteger(const BigInteger& number) {
        BigInteger rest = number.abs();
        // The lowest 32-bit integer does not pass here, as its magnitude 2147483648 is above the
        // maximum; it goes out as sign -1 with that one word.
        if (rest <= std::numeric_limits<std::int32_t>::max())
            return put(number.toInt(), Record::Null);
        const BigInteger base = std::int64_t{1} << 32;
        std::vector<std::uint32_t> words;
        // Splits off the least significant word first, as the decoder expects: 4294967301 gives 5,
        // then 1. The number is above zero here, so there is at least one word.
        for (; !rest.isZero(); rest /= base)
            words.push_back(static_cast<std::uint32_t>((rest % base).toLong()));
        put(number.sign());
        // The words move into the queued entry because the local vector is gone when it runs.
        refer([this, words = std::move(words)](std::int32_t id) {
            put(Record::ArraySinglePrimitive, id, static_cast<std::int32_t>(words.size()), Primitive::UInt32);
            for (const std::uint32_t word : words)
                put(word);
        });
    }

    ByteWriter out;  // its texts have the format's own kind of length
    // Starts at the library's id, so the first id given out is 3.
    std::int32_t lastId = libraryId;
    std::deque<std::function<void()>> pending;
    std::unordered_map<const ColumnType*, std::int32_t> classIds;
    std::unordered_map<std::string_view, std::int32_t> textIds;
};

}  // namespace

std::string encode(const ColumnType& listType, const void* list) {
    // A ColumnType has one accessor for reading and writing alike; the encoder only reads.
    return Encoder().encode(listType, const_cast<void*>(list));
}

}  // namespace Kestin::Orvale::TableFile
