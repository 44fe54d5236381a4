#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// The binary form of packed content, shared by cookers and loaders.
namespace Platform {

static_assert(std::endian::native == std::endian::little, "Packed content is little-endian.");

class ByteWriter {
public:
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void write(const T& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

    /// Counts take one byte for each seven bits.
    void writeCount(std::size_t count);
    void writeText(std::string_view text);

    std::string take() { return std::move(bytes); }

private:
    std::string bytes;
};

/// Reads what a ByteWriter wrote. Reading past the end throws FormatException.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    template <class T>
    requires std::is_trivially_copyable_v<T> T read() {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t readCount();
    /// A view into the reader's bytes.
    std::string_view readText() { return take(readCount()); }

private:
    std::string_view take(std::size_t size);

    std::string_view rest;
};

std::string compressBytes(std::string_view bytes);
/// Throws FormatException unless the bytes fill exactly `size` bytes of `target`.
void expandBytes(std::string_view compressed, void* target, std::size_t size);
std::uint32_t checksumOf(std::string_view bytes);

}  // namespace Platform
