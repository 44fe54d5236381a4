#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace ZuStage {

class JsonToken;

/// Puts a compact JSON text together. Inside an object, each value follows its `writeName`.
class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void writeName(std::string_view name);

    void writeNull() { writeRaw("null"); }
    void writeBool(bool value) { writeRaw(value ? "true" : "false"); }
    void writeNumber(std::int64_t value);
    void writeNumber(std::uint64_t value);
    /// JSON has no numbers for "NaN", "Infinity" and "-Infinity", so those are written as texts.
    void writeNumber(float value);
    void writeNumber(double value);
    /// Malformed UTF-8 becomes replacement characters, so that the result always parses.
    void writeString(std::string_view value);
    void writeToken(const JsonToken& token);

    std::string take() && { return std::move(text); }

private:
    void open(char bracket);
    void close(char bracket);
    void writeRaw(std::string_view json);
    template <class T>
    void writeReal(T value);

    std::string text;
    bool needsComma = false;
};

}  // namespace ZuStage
