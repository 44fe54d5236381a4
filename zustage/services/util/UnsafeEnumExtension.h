#pragma once

#include <cstdint>
#include <type_traits>

/// Enumerations as plain bits.
namespace ZuStage::UnsafeEnumExtension {

/// Goes by the size alone: one byte reads as unsigned, anything wider as signed.
template <class E>
requires std::is_enum_v<E>
constexpr std::int64_t toInt64(E value) {
    using Bits = std::conditional_t<sizeof(E) == 1, std::uint8_t, std::make_signed_t<E>>;
    return static_cast<Bits>(value);
}

/// Whether every bit of `flag` is set in `flags`.
template <class E>
constexpr bool hasFlag(E flags, E flag) {
    return (toInt64(flags) & toInt64(flag)) == toInt64(flag);
}

}  // namespace ZuStage::UnsafeEnumExtension
