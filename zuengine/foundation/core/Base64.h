#pragma once

#include <string>
#include <string_view>

/// Bytes as text, in the standard alphabet with padding.
namespace ZuEngine::Base64 {

/// On one line.
std::string encode(std::string_view bytes);
/// Skips blanks and line breaks. Throws FormatException.
std::string decode(std::string_view text);

}  // namespace ZuEngine::Base64
