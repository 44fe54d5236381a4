/*
 * Splits a parsed SVG document into sprites and rasterises each. Sheet first writes the markup
 * back out as XML text, gathers the ids and checks the links. drawAll then builds a small SVG
 * document for each part, or one for the whole picture, with the shared art in its <defs>, and
 * hands it to Bitmap::rasterise. Size, pivot and borders come from data- attributes on the part
 * or, failing that, on the root.
 */
#include "tools/pack/cookers/art/Drawing.h"

#include "platform/assets/Field.h"
#include "platform/assets/FieldScope.h"

#include <fmt/format.h>

namespace Pack {
namespace {

using namespace Platform;

constexpr float defaultPixelsPerUnit = 2;
constexpr float longestSide = 4000;  // pixels; leaves room for the bleed on a texture of 4096

// Writes the characters that would break the markup as numbers, such as "&#60;" for "<". The
// double quote matters because attribute values are put between double quotes.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '>' || c == '"')
            result += fmt::format("&#{};", static_cast<int>(c));
        else
            result += c;
    }
    return result;
}

// Leaves out the parent's own tag, since the callers wrap the children in a new root or <defs>. An
// element's text comes before its child elements.
void appendChildren(const Markup& parent, std::string& xml) {
    for (const auto& element : parent.children) {
        xml += '<' + element.name;
        for (const auto& attribute : element.attributes)
            xml += ' ' + attribute.name + "=\"" + escaped(attribute.text) + '"';
        xml += '>' + escaped(element.text);
        appendChildren(element, xml);
        xml += "</" + element.name + '>';
    }
}

void collectIds(const Markup& element, std::vector<std::string>& ids) {
    if (const auto* id = element.attribute("id"))
        ids.push_back(id->text);
    for (const auto& child : element.children)
        collectIds(child, ids);
}

/// The rasteriser draws nothing for a broken link, and says nothing either.
void checkLinks(const Markup& element, const std::vector<std::string>& sortedIds) {
    for (const auto& attribute : element.attributes) {
        const std::string& text = attribute.text;
        std::string id;
        // Covers "href" and "xlink:href" as well as references inside a value: in "url(#glow)" the
        // id starts at 5 and the bracket is at 9, so 9 - 0 - 5 = 4 characters give "glow".
        if (attribute.name.ends_with("href") && text.starts_with('#'))
            id = text.substr(1);
        else if (const auto url = text.find("url(#"); url != text.npos)
            id = text.substr(url + 5, text.find(')', url) - url - 5);
        if (!id.empty() && !std::ranges::binary_search(sortedIds, id))
            attribute.fail(fmt::format("nothing has the id \"{}\"{}", id, suggestion(id, sortedIds)));
    }
    for (const auto& child : element.children)
        checkLinks(child, sortedIds);
}

class Sheet {
public:
    Sheet(const Markup& svg, const std::vector<Markup>& shared) : svg(svg) {
        if (svg.name != "svg")
            svg.fail("the root of a picture is <svg>");
        std::vector<std::string> ids;
        collectIds(svg, ids);
        appendChildren(svg, content);
        for (const auto& document : shared) {
            collectIds(document, ids);
            appendChildren(document, sharedContent);
        }
        // checkLinks searches by halves and needs the ids sorted. Those of the shared documents
        // must be in by now, or links to shared art would fail.
        std::ranges::sort(ids);
        checkLinks(svg, ids);

        // What is left, such as a stroke width, is inherited by every sprite.
        for (const auto& attribute : svg.attributes) {
            // draw writes these attributes itself for every sprite, and XML forbids the same
            // attribute twice on one element.
            const auto& name = attribute.name;
            if (name != "width" && name != "height" && name != "viewBox" && name != "preserveAspectRatio" &&
                name != "xmlns" && name != "xmlns:xlink")
                rootAttributes += fmt::format(" {}=\"{}\"", name, escaped(attribute.text));
        }
    }

    std::vector<Drawing> drawAll() {
        std::vector<Drawing> drawings;
        for (const auto& element : svg.children) {
            if (element.name == "symbol" || element.attribute("data-box"))
                drawings.push_back(drawPart(element));
        }
        // Without parts the file is one nameless sprite, so the result is never empty; cookPicture
        // relies on that.
        if (drawings.empty())
            drawings.push_back(draw(svg, "", boxOfFile(), content));
        return drawings;
    }

private:
    Drawing drawPart(const Markup& element) {
        // The id is both the sprite's name and the target of the <use> that draws it.
        const auto& id = element.requiredAttribute("id");
        const bool isSymbol = element.name == "symbol";
        Rect box = read<Rect>(element, isSymbol ? "viewBox" : "data-box");
        if (isSymbol)
            box.x = box.y = 0;  // a symbol brings its own view box to wherever it is used
        const auto size = isSymbol ? fmt::format(R"( width="{}" height="{}")", box.width, box.height) : "";
        // The whole file goes into <defs>, where it is not drawn but its gradients and other parts
        // can be referenced. The <use> then shows this one part.
        return draw(element, id, box, fmt::format(R"(<defs>{}</defs><use href="#{}"{}/>)", content, escaped(id), size));
    }

    Rect boxOfFile() {
        return svg.attribute("viewBox") ? read<Rect>(svg, "viewBox")
                                        : Rect{0, 0, read<float>(svg, "width"), read<float>(svg, "height")};
    }

    Drawing draw(const Markup& element, std::string name, Rect box, const std::string& body) {
        const float units = setting(element, "data-units", 1.f);
        const float pixelsPerUnit = setting(element, "data-scale", defaultPixelsPerUnit);
        // The box is in the file's coordinates: 33 wide with data-units 0.5 and data-scale 2.5
        // makes 41.25, so 41 pixels. The document below stretches the box over the rounded size.
        const Vector2 size = glm::round(box.size() * units * pixelsPerUnit);
        // Written as a negation so that NaN fails too. The casts to int below depend on this
        // check.
        if (!(units > 0 && pixelsPerUnit > 0 && size.x >= 1 && size.y >= 1 && size.x <= longestSide &&
              size.y <= longestSide))
            element.fail(fmt::format("a picture has 1 to {} pixels a side, not {} x {}", longestSide, size.x, size.y));
        const int width = static_cast<int>(size.x);
        const int height = static_cast<int>(size.y);

        Drawing drawing{std::move(name), Bitmap(0, 0), {.region = {0, 0, width, height}}, element.location};
        drawing.shape.pixelsPerUnit = pixelsPerUnit;
        drawing.shape.pivot = setting(element, "data-pivot", Vector2(0.5f));
        const auto border = setting(element, "data-border", Insets{});
        if (border.left + border.right > box.width || border.top + border.bottom > box.height)
            element.fail("the borders are wider than the picture");
        // Borders are given in the coordinates of the box and kept in units: 8 with data-units 0.5
        // becomes 4.
        drawing.shape.border = {border.left * units, border.bottom * units, border.right * units, border.top * units};

        // The shared part comes last because the first element with an id keeps it.
        const auto document = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}")"
            R"( viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{}<defs>{}</defs></svg>)",
            width, height, box.x, box.y, box.width, box.height, rootAttributes, body, sharedContent);
        element.location.blame([&] { drawing.image = Bitmap::rasterise(document, width, height); });
        return drawing;
    }

    template <class T>
    T read(const Markup& element, std::string_view attribute) {
        // Reports a missing attribute before the line below dereferences it.
        element.requiredAttribute(attribute);
        T value{};
        readField(Field(*element.attribute(attribute), scope), value);
        return value;
    }

    /// The sprite's own, or else the one that the root gives to all.
    template <class T>
    T setting(const Markup& element, std::string_view attribute, T fallback) {
        // When the element is the root itself, both choices are the same.
        const Markup& owner = element.attribute(attribute) ? element : svg;
        return owner.attribute(attribute) ? read<T>(owner, attribute) : fallback;
    }

    // Only a reference, so a Sheet must not outlive the document; drawSprites uses it up within
    // one expression.
    const Markup& svg;
    std::string content;
    std::string sharedContent;
    std::string rootAttributes;
    FieldScope scope;
};

}  // namespace

std::vector<Drawing> drawSprites(const Markup& svg, const std::vector<Markup>& shared) {
    return Sheet(svg, shared).drawAll();
}

}  // namespace Pack
