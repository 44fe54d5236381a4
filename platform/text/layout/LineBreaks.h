#pragma once

#include <string_view>
#include <vector>

namespace Platform {

/// For each character of a paragraph, whether a line may begin with it: after spaces and hyphens, between Thai words
/// (found by dictionary), between Chinese characters and between Japanese phrases, unless that strands a bracket or
/// punctuation. Korean is written with spaces and breaks at them. A link breaks after its slashes and its "?", and ends
/// where its ASCII does.
std::vector<bool> findLineBreaks(std::u32string_view paragraph);

/// A space that allows a break after it and takes no room at the end of a line.
bool isBreakingSpace(char32_t character);

}  // namespace Platform
