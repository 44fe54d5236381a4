/*
 * Splits a template into plain pieces and empty slots, which a caller fills by index before
 * joining them again.
 */
#include "zustage/ui/text/binders/TextTemplateHelper.h"

namespace ZuStage {

void TextTemplateHelper::parseVariables(std::string_view raw, std::vector<std::string>& segments,
                                        const std::function<void(std::string_view, std::size_t)>& onVariable) {
    segments.clear();
    std::size_t plainFrom = 0;
    for (std::size_t open = raw.find('{'); open != raw.npos; open = raw.find('{', open)) {
        const std::size_t close = raw.find('}', open);
        if (close == raw.npos)
            break;
        if (close > open + 1) {
            if (open > plainFrom)
                segments.emplace_back(raw.substr(plainFrom, open - plainFrom));
            // "Hi {name}!" becomes "Hi ", "" and "!", with name reported at slot 1. The slot is
            // added first, so its index is valid during the report.
            segments.emplace_back();
            onVariable(raw.substr(open + 1, close - open - 1), segments.size() - 1);
            plainFrom = close + 1;
        }
        // Passes "{}" without moving plainFrom, so "a{}b{x}" yields "a{}b" and then slot 1.
        open = close;
    }
    if (plainFrom < raw.size())
        segments.emplace_back(raw.substr(plainFrom));
}

std::string TextTemplateHelper::writeTemplate(const std::vector<std::string>& segments) {
    std::string text;
    for (const std::string& segment : segments)
        text += segment;
    return text;
}

}  // namespace ZuStage
