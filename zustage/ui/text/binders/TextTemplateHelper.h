#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Texts with {name} slots. Braces neither nest nor escape: "{}" and a brace that is never closed are plain text.
namespace ZuStage::TextTemplateHelper {

/// Replaces `segments` with the plain stretches and an empty text for each slot, and reports each slot's index.
void parseVariables(std::string_view raw, std::vector<std::string>& segments,
                    const std::function<void(std::string_view name, std::size_t slot)>& onVariable);

std::string writeTemplate(const std::vector<std::string>& segments);

}  // namespace ZuStage::TextTemplateHelper
