/*
 * Converts the texts and elements of content into typed values. A Field pairs a piece of markup
 * with the scope that resolves nodes and assets, and the readField overloads build on one another:
 * vectors, insets and rectangles go through numbers, which reads each word as a float. For
 * described classes, readFields matches attributes and children to the collected fields by name
 * and calls the reader of each. Failures go through the markup of the field, so that a message can
 * point to the place in the document.
 */
#include "platform/assets/Field.h"

#include "platform/assets/Assets.h"
#include "platform/assets/FieldScope.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

namespace Platform {
namespace {

template <class T>
T parsed(const Field& field, const std::optional<T>& value, std::string_view expected) {
    field.requirePlain();
    if (!value)
        field.failExpecting(expected);
    return *value;
}

}  // namespace

// Keeps the element and the scope, so a failure in the piece is still reported at the whole field.
// The text is only a view, and its characters must outlive the piece.
Field Field::withText(std::string_view text) const {
    Field piece = *this;
    piece.text_ = text;
    return piece;
}

std::vector<Field> Field::items(bool words) const {
    if (!source->attributes.empty())
        fail("a list has items, not attributes");
    // Children come first, then the pieces of the text, if an element has both.
    std::vector<Field> all;
    for (const auto& child : source->children)
        all.push_back(part(child));
    for (const auto text : words ? splitWords(text_) : splitAt(text_, ','))
        all.push_back(withText(text));
    return all;
}

void Field::requirePlain() const {
    if (!source->attributes.empty() || !source->children.empty())
        fail("expected only a text here");
}

// Callers that ask for at least one number may use front and back without checking for an empty
// result.
std::vector<float> Field::numbers(std::size_t least, std::size_t most) const {
    std::vector<float> values;
    for (const auto word : splitWords(text_))
        readField(withText(word), values.emplace_back());
    if (values.size() < least || values.size() > most)
        failExpecting(least == most ? fmt::format("{} numbers", most) : fmt::format("{} to {} numbers", least, most));
    return values;
}

SceneObject* Field::object() const {
    requirePlain();
    return text_.empty() ? nullptr : &scope->findObject(*this, text_);
}

Component* Field::component(const std::function<bool(Component&)>& accepts, std::string_view wanted) const {
    requirePlain();
    if (text_.empty())
        return nullptr;
    // "spark:TweenScale" looks for a TweenScale on "spark", ":TweenScale" looks on ".", and
    // "spark" alone takes the first component that is accepted.
    const auto colon = text_.find(':');
    const auto className = colon == text_.npos ? std::string_view() : text_.substr(colon + 1);
    SceneObject& node = scope->findObject(*this, colon == 0 ? "." : text_.substr(0, colon));
    for (Component* candidate : node.components()) {
        // The name is compared with the component's actual class, so naming a base class does not
        // find a subclass.
        if (accepts(*candidate) && (className.empty() || ZuEngine::typeName(typeid(*candidate)) == className))
            return candidate;
    }
    fail(fmt::format("the node \"{}\" has no {}{}", node.name(), wanted,
                     className.empty() ? "" : fmt::format(" of the class {}", className)));
}

std::shared_ptr<Asset> Field::asset() const {
    return scope->findAsset(*this);
}

// A wrong name does not fail here: judging it is left to the observer, and without one nothing
// happens.
void Field::mention(std::string_view kind) const {
    if (auto* observer = Assets::observer(); observer && !text_.empty())
        observer->onMention(kind, text_, source->location);
}

void Field::fail(std::string_view reason) const {
    source->fail(fmt::format("{}: {}", source->name, reason));
}

void Field::failExpecting(std::string_view expected) const {
    fail(fmt::format("expected {}, not \"{}\"", expected, text_));
}

void readField(const Field& field, Insets& value) {
    const auto n = field.numbers(1, 4);
    if (n.size() == 3)
        field.failExpecting(R"("all", "horizontal vertical" or "left right top bottom")");
    // "10 4" gives 10 for left and right and 4 for top and bottom; "8" is both front and back, so
    // it fills all four.
    value = n.size() == 4 ? Insets{n[0], n[1], n[2], n[3]} : Insets{n.front(), n.front(), n.back(), n.back()};
}

void readField(const Field& field, bool& value) {
    value = parsed(field, ZuEngine::tryParseBool(field.text()), "true or false");
}

void readField(const Field& field, float& value) {
    value = parsed(field, ZuEngine::tryParseFloat(field.text()), "a number");
}

void readField(const Field& field, double& value) {
    value = parsed(field, ZuEngine::tryParseDouble(field.text()), "a number");
}

void readField(const Field& field, std::string& value) {
    field.requirePlain();
    value = field.text();
}

void readField(const Field& field, TextKey& value) {
    // The cast selects the overload for strings. Without it this function would call itself for
    // ever.
    readField(field, static_cast<std::string&>(value));
    field.mention("text key");
}

void readField(const Field& field, Vector2& value) {
    const auto numbers = field.numbers(1, 2);
    value = {numbers.front(), numbers.back()};
}

void readField(const Field& field, Vector3& value) {
    const auto n = field.numbers(1, 3);
    // "3 4" read into (0, 0, 7) gives (3, 4, 7), whereas a single "3" replaces z as well.
    value = n.size() == 1 ? Vector3(n[0]) : Vector3(n[0], n[1], n.size() == 3 ? n[2] : value.z);
}

void readField(const Field& field, Vector4& value) {
    const auto n = field.numbers(1, 4);
    if (n.size() != 1 && n.size() != 4)
        field.failExpecting("1 or 4 numbers");
    value = n.size() == 1 ? Vector4(n[0]) : Vector4(n[0], n[1], n[2], n[3]);
}

void readField(const Field& field, Quaternion& value) {
    const auto n = field.numbers(1, 3);
    if (n.size() == 2)
        field.failExpecting("1 or 3 angles");
    // A single angle turns about z, the rotation within the plane of the screen axes x and y.
    value = rotationFromEuler(n.size() == 1 ? Vector3(0, 0, n[0]) : Vector3(n[0], n[1], n[2]));
}

void readField(const Field& field, Rect& value) {
    const auto n = field.numbers(4, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void readField(const Field& field, Color& value) {
    const auto words = splitWords(field.text());
    // The number of words decides the form: "1 0 0" is three components with an opacity of 1,
    // while "#FF0000 0.5" is a colour and its opacity.
    if (words.size() > 2) {
        const auto n = field.numbers(3, 4);
        value = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
        return;
    }
    if (words.empty() || !Color::tryParse(words[0], value))
        field.failExpecting("a colour such as #RRGGBB");
    // Runs after the colour is parsed, so this opacity replaces one given in the hex digits.
    if (words.size() == 2)
        readField(field.withText(words[1]), value.a);
}

namespace Detail {

// The first match wins. A class lists its own members before those of its bases, so its field
// hides an inherited one of the same name.
const FieldInfo& findField(std::span<const FieldInfo> fields, const Markup& written, const std::type_info& owner) {
    if (const auto found = std::ranges::find(fields, written.name, &FieldInfo::name); found != fields.end())
        return *found;
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.emplace_back(field.name);
    written.fail(fmt::format("{} has no field \"{}\"{}", ZuEngine::typeName(owner), written.name,
                             suggestion(written.name, names)));
}

// `owner` must point to an object of the class that `fields` were collected for, since the readers
// cast it back unchecked.
void readFields(const Field& field, std::span<const FieldInfo> fields, void* owner, const std::type_info& type) {
    if (!field.text().empty())
        field.failExpecting("the fields of " + ZuEngine::typeName(type));
    // Attributes are read before children, so a child element has the last word if both name the
    // same field. Each part is read under its own location, which makes an error point to that
    // part and not to the whole element.
    for (const auto* parts : {&field.markup().attributes, &field.markup().children}) {
        for (const Markup& part : *parts)
            part.location.blame([&] { findField(fields, part, type).read(field.part(part), owner); });
    }
}

// Every integer type is read through this signed 64-bit value and then checked against its own
// range: 300 is refused for an 8-bit field.
std::int64_t readInteger(const Field& field) {
    return parsed(field, ZuEngine::tryParseLong(field.text()), "a whole number");
}

std::int64_t readEnumerator(const Field& field, std::span<const ZuEngine::Detail::Enumerator> all) {
    field.requirePlain();
    std::int64_t value = 0;
    for (const auto name : splitAt(field.text().empty() ? "|" : field.text(), '|')) {
        const auto* found = ZuEngine::Detail::findEnumerator(all, name, true);
        if (!found) {
            std::vector<std::string> names;
            for (const auto& enumerator : all)
                names.emplace_back(enumerator.name);
            // Up to this many names are all listed in the message; a longer enum gets only a
            // suggestion close to what was written.
            constexpr std::size_t mostListed = 12;
            field.failExpecting(names.size() <= mostListed ? fmt::format("one of {}", fmt::join(names, ", "))
                                                           : "a known name" + suggestion(name, names));
        }
        // Flags add up by bits: names with the values 1 and 4, joined by "|", give 5. A single
        // name gives just its own value.
        value |= found->value;
    }
    return value;
}

void failAssetType(const Field& field, const Asset& found, const std::type_info& wanted) {
    // An asset written inside the element has no path to quote, so its own name is shown.
    field.fail(fmt::format("\"{}\" is a {}, not a {}", field.text().empty() ? found.name() : field.text(),
                           ZuEngine::typeName(typeid(found)), ZuEngine::typeName(wanted)));
}

}  // namespace Detail
}  // namespace Platform
