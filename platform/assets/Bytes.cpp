/*
 * Turns values, counts and texts into the bytes of packed content and back, and wraps zlib for
 * compression and checksums. The reader works through a shrinking view of the data, and its reads
 * all end in take, which checks the length first. Compressed bytes do not carry their expanded
 * size, so a caller has to keep it for expandBytes.
 */
#include "platform/assets/Bytes.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <zlib.h>

namespace Platform {

// Low seven bits first, with the high bit set on all bytes but the last: 300 becomes AC 02.
void ByteWriter::writeCount(std::size_t count) {
    for (; count >= 0x80; count >>= 7)
        bytes += static_cast<char>((count & 0x7f) | 0x80);
    bytes += static_cast<char>(count);
}

void ByteWriter::writeText(std::string_view text) {
    writeCount(text.size());
    bytes += text;
}

std::size_t ByteReader::readCount() {
    std::size_t count = 0;
    // Stops after nine bytes, or 63 bits, which keeps the shift below the width of a 64-bit count.
    for (int shift = 0; shift < 63; shift += 7) {
        const auto part = read<std::uint8_t>();
        count |= std::size_t{part & 0x7fu} << shift;
        if (part < 0x80)
            return count;
    }
    throw ZuEngine::FormatException("The data holds an impossible count.");
}

std::string_view ByteReader::take(std::size_t size) {
    if (size > rest.size())
        throw ZuEngine::FormatException("The data ends too early.");
    const auto taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

std::string compressBytes(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string compressed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    compressed.resize(size);
    return compressed;
}

void expandBytes(std::string_view compressed, void* target, std::size_t size) {
    // Holds the room in the target going in and the bytes produced coming out, so data that
    // expands to less than `size` is refused too.
    uLongf written = size;
    const int status = uncompress(static_cast<Bytef*>(target), &written,
                                  reinterpret_cast<const Bytef*>(compressed.data()), compressed.size());
    if (status != Z_OK || written != size)
        throw ZuEngine::FormatException("The compressed data is damaged.");
}

std::uint32_t checksumOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace Platform
