#pragma once

#include "zustage/services/storage/IAssetStorage.h"

#include <span>
#include <string_view>

/// Inverts every bit, so doing it twice gives the data back. It keeps a file from casual eyes and no more.
namespace ZuStage::BitInvertCryptoTransform {

/// Answers the number of bytes written. Throws ArgumentException if the output is shorter than the input.
std::size_t TransformBlock(std::string_view input, std::span<char> output);
/// Serves as the Decipher of an encrypted storage.
Bytes TransformFinalBlock(std::string_view input);

}  // namespace ZuStage::BitInvertCryptoTransform
