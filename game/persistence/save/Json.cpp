/*
 * Gives JSON forms to the game's big numbers, moments and durations, and registers them with
 * JsonProtocol beside the converters for identifiers and text keys. A big decimal is written
 * member by member through the shared serializer, so its mantissa takes the text form of a big
 * integer.
 */
#include "game/persistence/save/Json.h"

#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zustage/services/web/json/JsonProtocol.h"

namespace Kestin::Orvale::Json {
namespace {

/// As a text of digits, because other readers would round so long a number.
class BigIntegerConverter final : public JsonConverter<BigInteger> {
public:
    void write(JsonWriter& writer, const BigInteger& value) const override { writer.writeString(value.toString()); }

    BigInteger read(const JsonToken& token) const override {
        // The text "120" is accepted and a bare 120 is refused. An empty text gives a default
        // BigInteger.
        if (!token.isString() && !token.isNull())
            token.refuse("a text of digits");
        const std::string digits = token.asString();
        return digits.empty() ? BigInteger() : BigInteger::parse(digits);
    }
};

/// As an object of the mantissa and its decimal places, which older saves lack.
class BigIntFloatConverter final : public JsonConverter<BigIntFloat> {
public:
    void write(JsonWriter& writer, const BigIntFloat& value) const override {
        const JsonSerializer& serializer = JsonProtocol::serializer();
        writer.beginObject();
        serializer.writeMember(writer, "bigInteger", value.bigInteger());
        serializer.writeMember(writer, "accuracy", value.accuracy());
        // `read` does not look at this member; it rebuilds the value from the other two.
        serializer.writeMember(writer, "IsZero", value.IsZero());
        writer.endObject();
    }

    BigIntFloat read(const JsonToken& token) const override {
        if (!token.isObject() && !token.isNull())
            token.refuse("an object");
        // The accuracy is read as eight bits, so it ranges from 0 to 255.
        return {JsonProtocol::getObject<BigInteger>(token, "bigInteger"),
                JsonProtocol::getObject<std::uint8_t>(token, "accuracy")};
    }
};

// Serves both moments and durations. The saved form is the bare tick count, with no mark of which
// type it was, so the reader has to know. Anything but a whole number is refused.
template <class T>
class TicksConverter final : public JsonConverter<T> {
public:
    void write(JsonWriter& writer, const T& value) const override { writer.writeNumber(value.ticks()); }

    T read(const JsonToken& token) const override {
        if (!token.isInteger())
            token.refuse("a number of ticks");
        return T::fromTicks(token.asLong());
    }
};

using DateTimeOffsetConverter = TicksConverter<DateTime>;
using TimeSpanConverter = TicksConverter<TimeSpan>;

}  // namespace

void initialize() {
    // BigIntFloatConverter asks for the serializer at each write, not when it is made, so it can
    // stand in the very list that sets JsonProtocol up.
    JsonProtocol::initialize({std::make_shared<GuidConverter>(), std::make_shared<BigIntegerConverter>(),
                              std::make_shared<DateTimeOffsetConverter>(), std::make_shared<TimeSpanConverter>(),
                              std::make_shared<LocalizationKeyConverter>(), std::make_shared<BigIntFloatConverter>()});
}

}  // namespace Kestin::Orvale::Json
