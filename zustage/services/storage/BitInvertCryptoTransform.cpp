#include "zustage/services/storage/BitInvertCryptoTransform.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>

namespace ZuStage::BitInvertCryptoTransform {

std::size_t TransformBlock(std::string_view input, std::span<char> output) {
    if (output.size() < input.size())
        throw ZuEngine::ArgumentException("The output is shorter than the input.");
    std::ranges::transform(input, output.begin(), [](char byte) { return static_cast<char>(~byte); });
    return input.size();
}

Bytes TransformFinalBlock(std::string_view input) {
    Bytes output(input.size(), '\0');
    TransformBlock(input, output);
    return output;
}

}  // namespace ZuStage::BitInvertCryptoTransform
