/*
 * Reads one markup element attribute by attribute and remembers each name it was asked for.
 * Callers first look up all they understand and call finish or finishLeaf last, which reject
 * whatever is left over.
 */
#include "platform/animation/ElementReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {

std::optional<Field> ElementReader::find(std::string_view name) {
    // Noted even if the attribute is absent, so that the list also serves for suggestions when a
    // name is misspelt.
    known.emplace_back(name);
    const Markup* written = element.markup().attribute(name);
    return written ? std::optional(element.part(*written)) : std::nullopt;
}

Field ElementReader::require(std::string_view name) {
    const auto field = find(name);
    if (!field)
        element.fail(fmt::format("\"{}\" is missing", name));
    return *field;
}

void ElementReader::readLength(float& lastKeyTime) {
    const float least = lastKeyTime;
    // With the last key at 2, a length of 3 adds a pause of 1, while 1.5 fails. The negated
    // comparison refuses NaN too.
    if (read("length", lastKeyTime) && !(lastKeyTime >= least))
        require("length").fail(fmt::format("there are keys up to {}", least));
}

std::vector<Field> ElementReader::children(std::string_view only) const {
    std::vector<Field> all;
    for (const Markup& child : element.markup().children) {
        if (!only.empty() && child.name != only)
            child.fail(fmt::format("expected <{}>, not <{}>", only, child.name));
        all.push_back(element.part(child));
    }
    return all;
}

void ElementReader::finish() const {
    if (!element.text().empty())
        element.failExpecting("attributes and elements");
    for (const Markup& attribute : element.markup().attributes) {
        // An attribute that is looked up only after this call would be refused as unknown.
        if (std::ranges::find(known, attribute.name) == known.end()) {
            attribute.fail(fmt::format("<{}> takes no \"{}\" here{}", element.markup().name, attribute.name,
                                       suggestion(attribute.name, known)));
        }
    }
}

void ElementReader::finishLeaf() const {
    finish();
    if (!element.markup().children.empty())
        element.fail("expected only attributes here");
}

}  // namespace Platform
