/*
 * Reads XML into a tree of Markup elements that know their file and line, and packs such trees
 * into bytes and back. Parser leaves the syntax to pugixml and copies its nodes. Encoder and
 * Decoder mirror each other: both number texts and places of use in the order of their first
 * appearance, so a change to one needs the same change in the other. The remaining functions look
 * up attributes, split texts and word the error messages.
 */
#include "platform/assets/Markup.h"

#include "platform/assets/Bytes.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <numeric>

namespace Platform {
namespace {

constexpr int deepestNesting = 200;

class Parser {
public:
    Parser(std::string_view xml, std::string file) : buffer(xml), start(SourceLocation::of(std::move(file))) {
        // Taken from the text as given, since parsing in place writes into the buffer and may
        // alter its line breaks.
        for (auto end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1))
            lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }

    Markup parse() {
        // Parsed in place, every name points into the buffer, which gives attributes a line too.
        pugi::xml_document document;
        const auto result =
            document.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            at(result.offset).fail(fmt::format("malformed XML: {}", result.description()));
        const auto root = document.document_element();
        if (const auto second = root.next_sibling())
            at(second.offset_debug()).fail("a document has only one root element");
        return convert(root, 0);
    }

private:
    SourceLocation at(std::ptrdiff_t offset) const {
        return {start.file, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin())};
    }

    Markup convert(pugi::xml_node source, int depth) const {
        Markup element{.name = source.name(), .location = at(source.name() - buffer.data())};
        // Bounds the recursion. The root has depth 0, so an element at depth 200 still passes.
        if (depth > deepestNesting)
            element.fail("elements are nested too deeply");
        for (const auto attribute : source.attributes()) {
            const auto location = at(attribute.name() - buffer.data());
            // pugixml accepts a repeated attribute, so it is refused here.
            if (element.attribute(attribute.name()))
                location.fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({.name = attribute.name(), .text = attribute.value(), .location = location});
        }
        // Each run of text is trimmed by itself and joined without a blank: "ab", a child element
        // and "cd" give "abcd".
        for (const auto child : source.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(convert(child, depth + 1));
            else
                element.text += ZuEngine::trimmed(child.value());
        }
        return element;
    }

    std::string buffer;
    SourceLocation start;
    std::vector<std::ptrdiff_t> lineEnds;
};

/// Names, texts and files repeat a great deal, so each is written once and referred to by number afterwards.
class Encoder {
public:
    void write(const Markup& element) {
        write(element.name);
        write(element.text);
        write(element.location);
        for (const auto* list : {&element.attributes, &element.children}) {
            out.writeCount(list->size());
            for (const auto& part : *list)
                write(part);
        }
    }

    ByteWriter out;

private:
    // The map holds views, so the encoded tree must outlive the encoder. A number equal to the
    // count so far announces a new text, which follows it: "a", "b", "a" are written as 0 a, 1 b,
    // 0.
    void write(std::string_view text) {
        const auto [entry, added] = numbers.try_emplace(text, numbers.size());
        out.writeCount(entry->second);
        if (added)
            out.writeText(text);
    }

    void write(const SourceLocation& location) {
        write(location.file ? std::string_view(*location.file) : std::string_view());
        out.writeCount(static_cast<std::size_t>(location.line));
        // Number 0 means no use. A new use gets its number before its own location is written,
        // which may number further uses.
        const auto [entry, added] = uses.try_emplace(location.usedAt.get(), uses.size());
        out.writeCount(entry->second);
        if (added)
            write(*location.usedAt);
    }

    std::map<std::string_view, std::size_t> numbers;
    std::map<const SourceLocation*, std::size_t> uses{{nullptr, 0}};
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : in(bytes) {}

    Markup read(int depth) {
        Markup element;
        element.name = *readText();
        element.text = *readText();
        element.location = readLocation(depth);
        for (auto* list : {&element.attributes, &element.children}) {
            for (auto count = in.readCount(); count > 0; --count)
                list->push_back(read(depth + 1));
        }
        return element;
    }

private:
    // The reference holds only until the next call, which may grow the vector, so callers copy
    // from it at once.
    const std::shared_ptr<const std::string>& readText() {
        const auto number = in.readCount();
        if (number > texts.size())
            throw ZuEngine::FormatException("The document refers to a text that it does not hold.");
        if (number == texts.size())
            texts.push_back(std::make_shared<const std::string>(in.readText()));
        return texts[number];
    }

    SourceLocation readLocation(int depth) {
        SourceLocation location{readText(), static_cast<int>(in.readCount())};
        const auto number = in.readCount();
        // Depth counts nested elements and links between uses together, so this check bounds the
        // recursion of both read and readLocation on damaged input.
        if (number > uses.size() || depth > 2 * deepestNesting)
            throw ZuEngine::FormatException("The document's structure is damaged.");
        if (number == uses.size()) {
            // The slot is taken first, so that uses found deeper get higher numbers, as in
            // Encoder. The assignment evaluates its right side first, so uses[number] is looked up
            // after any growth of the vector.
            uses.emplace_back();
            uses[number] = std::make_shared<const SourceLocation>(readLocation(depth + 1));
        }
        location.usedAt = uses[number];
        return location;
    }

    ByteReader in;
    std::vector<std::shared_ptr<const SourceLocation>> uses{nullptr};
    std::vector<std::shared_ptr<const std::string>> texts;
};

// Counts the single-letter insertions, removals and replacements between two texts, ignoring ASCII
// case. row[j] is the distance from the letters of `a` taken so far to the first j letters of `b`.
// For "Ab" and "abc" the row goes from 0 1 2 3 through 1 0 1 2 to 2 1 0 1, so the distance is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        auto diagonal = row[0]++;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const auto replace = diagonal + (ZuEngine::toLowerAscii(letter) != ZuEngine::toLowerAscii(b[i]));
            diagonal = row[i + 1];
            row[i + 1] = std::min({replace, row[i] + 1, row[i + 1] + 1});
        }
    }
    return row.back();
}

std::string place(const SourceLocation& location) {
    const std::string file = location.file ? *location.file : "";
    return location.line > 0 ? fmt::format("{}:{}", file, location.line) : file;
}

}  // namespace

SourceLocation SourceLocation::of(std::string file, int line) {
    return {std::make_shared<const std::string>(std::move(file)), line};
}

void SourceLocation::fail(std::string_view reason) const {
    throw ContentException(describe(reason));
}

std::string SourceLocation::describe(std::string_view reason) const {
    auto text = fmt::format("{}: {}", place(*this), reason);
    for (const auto* use = usedAt.get(); use; use = use->usedAt.get())
        text += "\n    used at " + place(*use);
    return text;
}

Markup Markup::parse(std::string_view xml, std::string file) {
    return Parser(xml, std::move(file)).parse();
}

std::string Markup::encode() const {
    Encoder encoder;
    encoder.write(*this);
    return encoder.out.take();
}

Markup Markup::decode(std::string_view bytes) {
    return Decoder(bytes).read(0);
}

const Markup* Markup::attribute(std::string_view wanted) const {
    const auto found = std::ranges::find(attributes, wanted, &Markup::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string Markup::attributeOr(std::string_view wanted, std::string_view fallback) const {
    const auto* found = attribute(wanted);
    return found ? found->text : std::string(fallback);
}

const std::string& Markup::requiredAttribute(std::string_view wanted) const {
    const auto* found = attribute(wanted);
    if (!found)
        fail(fmt::format("<{}> needs \"{}\"", name, wanted));
    return found->text;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    constexpr std::string_view separators = " ,\t\r\n";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        // After the last word `end` is npos: substr stops at the end of the text, and the next
        // search finds nothing.
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (ZuEngine::trimmed(text).empty())
        return parts;
    for (std::size_t start = 0; start <= text.size();) {
        // Empty parts are kept: "a,,b" gives three parts and "a," gives two. Capping `end` at the
        // size lets the last pass move `start` beyond the text, which ends the loop.
        const auto end = std::min(text.find(separator, start), text.size());
        parts.push_back(ZuEngine::trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

std::string suggestion(std::string_view wrong, const std::vector<std::string>& names) {
    const auto distance = [&](const std::string& name) { return editDistance(wrong, name); };
    const auto closest = std::ranges::min_element(names, {}, distance);
    // Longer names may differ more: 3 letters allow 1 change, 5 allow 2, and 8 or more allow 3.
    if (closest == names.end() || distance(*closest) > std::min<std::size_t>(3, 1 + wrong.size() / 4))
        return {};
    return fmt::format(" (did you mean \"{}\"?)", *closest);
}

}  // namespace Platform
