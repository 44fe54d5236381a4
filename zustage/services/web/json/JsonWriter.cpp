/*
 * Appends JSON to a single string as the calls come in, with no tree behind it. The state between
 * calls is one flag that tells whether the next value needs a comma before it. Nesting is not
 * tracked, so callers must pair the brackets themselves.
 */
#include "zustage/services/web/json/JsonWriter.h"

#include "zuengine/foundation/core/Utf8.h"
#include "zustage/services/web/json/JsonToken.h"

#include <fmt/format.h>

#include <cmath>

namespace ZuStage {

// For [1,2], open clears the flag, 1 goes in bare and sets it, and 2 then gets its comma.
void JsonWriter::writeRaw(std::string_view json) {
    if (std::exchange(needsComma, true))
        text += ',';
    text += json;
}

void JsonWriter::open(char bracket) {
    writeRaw({&bracket, 1});
    needsComma = false;
}

// Bypasses writeRaw, which would put a comma before the bracket. The closed value then counts as
// written, so a sibling gets one.
void JsonWriter::close(char bracket) {
    text += bracket;
    needsComma = true;
}

// The name takes the comma and the escaping from writeString; clearing the flag keeps a comma from
// following the colon.
void JsonWriter::writeName(std::string_view name) {
    writeString(name);
    text += ':';
    needsComma = false;
}

void JsonWriter::writeNumber(std::int64_t value) {
    writeRaw(fmt::to_string(value));
}

void JsonWriter::writeNumber(std::uint64_t value) {
    writeRaw(fmt::to_string(value));
}

// Stays a template so that a float is formatted as a float: 0.1f gives 0.1, not the longer digits
// of its double.
template <class T>
void JsonWriter::writeReal(T value) {
    if (std::isnan(value))
        writeString("NaN");
    else if (std::isinf(value))
        writeString(value > 0 ? "Infinity" : "-Infinity");
    else
        writeRaw(fmt::format("{}", value));
}

void JsonWriter::writeNumber(float value) {
    writeReal(value);
}

void JsonWriter::writeNumber(double value) {
    writeReal(value);
}

void JsonWriter::writeString(std::string_view value) {
    writeRaw("\"");
    // decodeNext moves offset on, so the loop has no step of its own.
    for (std::size_t offset = 0; offset < value.size();) {
        const char32_t character = ZuEngine::Utf8::decodeNext(value, offset);
        if (character == '"' || character == '\\')
            text += '\\';
        if (character < ' ')
            text += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        else
            ZuEngine::Utf8::append(text, character);
    }
    text += '"';
}

void JsonWriter::writeToken(const JsonToken& token) {
    writeRaw(token.toString());
}

}  // namespace ZuStage
