/*
 * Reads a node's attributes into settings and later creates scene objects from them. Reading
 * rejects unknown attributes, starts from the parent's layer and turns anchors and insets into
 * anchor corners, a size and an anchored position. Creating chooses between a plain object and one
 * with a rectangle, then applies the settings to it. One set of settings can serve several calls,
 * since creating does not change it.
 */
#include "platform/assets/templates/NodeSettings.h"

#include "platform/assets/Field.h"
#include "platform/scene/RectTransform.h"

#include <fmt/format.h>

namespace Platform {
namespace {

const std::vector<std::string>& attributeNames() {
    static const std::vector<std::string> names{"name",   "tag",   "layer", "active", "position", "rotation", "scale",
                                                "anchor", "pivot", "at",    "size",   "width",    "height",   "inset"};
    return names;
}

struct NamedAnchor {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// Corners are fractions of the parent, with x to the right and y upwards. Equal corners pin the
// node to a point, and differing ones stretch it along that axis.
constexpr NamedAnchor namedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
    {"fill-width", {0, 0.5f}, {1, 0.5f}},   {"fill-height", {0.5f, 0}, {0.5f, 1}},
};

void readAnchor(const Field& field, NodeSettings& node) {
    if (const auto* named = std::ranges::find(namedAnchors, field.text(), &NamedAnchor::name);
        named != std::end(namedAnchors)) {
        node.anchorMin = named->min;
        node.anchorMax = named->max;
        // The pivot goes to the middle of the anchors: (0, 1) for "top-left" and (0.5, 1) for
        // "fill-top". Anchors given as numbers leave the pivot alone.
        node.pivot = (named->min + named->max) / 2.f;
        return;
    }
    const auto count = splitWords(field.text()).size();
    if (count != 2 && count != 4)
        field.failExpecting("an anchor such as top-left, fill or fill-top, or 2 or 4 numbers");
    const auto n = field.numbers(2, 4);
    // With two numbers, count - 2 is 0, so both corners are the same point. With four, the second
    // corner is n[2] and n[3].
    node.anchorMin = {n[0], n[1]};
    node.anchorMax = {n[count - 2], n[count - 1]};
    // A lower corner past the upper one gives a rectangle of less than no width, which a piece can come to from a
    // share that it was given, such as where a row's name gives way to its value.
    if (node.anchorMin.x > node.anchorMax.x || node.anchorMin.y > node.anchorMax.y)
        field.failExpecting("an anchor whose first corner is left of and below its second, or at it");
}

class AttributeReader {
public:
    explicit AttributeReader(const Field& node) : node(node) {}

    std::optional<Field> find(std::string_view name) const {
        const auto* written = node.markup().attribute(name);
        return written ? std::optional(node.part(*written)) : std::nullopt;
    }

    // Leaves the value untouched if the attribute is absent, so defaults set beforehand survive.
    // The result tells whether it was written.
    template <class T>
    bool read(std::string_view name, T& value) const {
        const auto field = find(name);
        if (field)
            readField(*field, value);
        return field.has_value();
    }

private:
    const Field& node;
};

void readRect(const AttributeReader& attributes, NodeSettings& node) {
    const auto anchor = attributes.find("anchor");
    const auto inset = attributes.find("inset");
    // An inset without an anchor means "fill". The anchor has to be read before the pivot, so that
    // a written pivot replaces the one derived from it.
    if (anchor || inset)
        readAnchor(anchor ? *anchor : inset->withText("fill"), node);
    node.hasRect = anchor || inset;
    // Unlike ||, the operator |= does not skip its right side, so every attribute is read even
    // once hasRect is true. "width" and "height" come after "size" and replace its parts.
    node.hasRect |= attributes.read("pivot", node.pivot);
    node.hasRect |= attributes.read("at", node.anchoredPosition);
    node.hasRect |= attributes.read("size", node.sizeDelta);
    node.hasRect |= attributes.read("width", node.sizeDelta.x);
    node.hasRect |= attributes.read("height", node.sizeDelta.y);

    Insets insets;
    attributes.read("inset", insets);
    const Vector2 lower(insets.left, insets.bottom);
    const Vector2 upper(insets.right, insets.top);
    for (const Axis axis : {Horizontal, Vertical}) {
        // On a stretched axis the size is the difference from the anchored span, so the insets
        // replace a written size. With left 10, right 30 and a pivot of 0.5, the size is -40 and
        // the position moves by 10 - 20 = -10. In a parent 200 wide the node then reaches from 10
        // to 170.
        if (node.anchorMin[axis] != node.anchorMax[axis]) {
            node.sizeDelta[axis] = -lower[axis] - upper[axis];
            node.anchoredPosition[axis] += lower[axis] + node.sizeDelta[axis] * node.pivot[axis];
        } else if (node.anchorMin[axis] == 0) {
            node.anchoredPosition[axis] += lower[axis];
        } else if (node.anchorMin[axis] == 1) {
            node.anchoredPosition[axis] -= upper[axis];
        }
    }
}

}  // namespace

NodeSettings NodeSettings::read(const Field& node, int parentLayer) {
    const auto& names = attributeNames();
    for (const auto& attribute : node.markup().attributes) {
        // Arguments for a piece were taken out during expansion, so a misspelt one ends up here
        // and is reported with a suggestion.
        if (std::ranges::find(names, attribute.name) == names.end()) {
            attribute.fail(fmt::format("\"{}\" is neither an attribute of nodes nor a parameter here{}", attribute.name,
                                       suggestion(attribute.name, names)));
        }
    }
    if (!node.text().empty())
        node.failExpecting("components and nodes");

    NodeSettings settings{.layer = parentLayer};
    const AttributeReader attributes(node);
    attributes.read("name", settings.name);
    attributes.read("tag", settings.tag);
    // The range is checked only for a written layer; the parent's is taken over as it is.
    if (attributes.read("layer", settings.layer) && (settings.layer < 0 || settings.layer > 31))
        attributes.find("layer")->failExpecting("a layer from 0 to 31");
    attributes.read("active", settings.active);
    // Left unset unless written, so that create can tell a missing position from one of zero.
    if (Vector3 position(0); attributes.read("position", position))
        settings.position = position;
    attributes.read("rotation", settings.rotation);
    attributes.read("scale", settings.scale);
    readRect(attributes, settings);
    return settings;
}

SceneObject& NodeSettings::create(const std::string& objectName, Transform* parent, bool startActive) const {
    // A child of a rectangle becomes one too, even with no rectangle attributes of its own.
    const bool isRect = hasRect || (parent && parent->asRect());
    SceneObject& object = isRect ? SceneObject::createRect(objectName, parent, startActive)
                                 : SceneObject::create(objectName, parent, startActive);
    object.setTag(tag);
    object.setLayer(layer);
    if (isRect) {
        RectTransform& rect = object.rectTransform();
        // Size and anchored position are relative to the anchors and the pivot, which are
        // therefore set first.
        rect.setAnchors(anchorMin, anchorMax);
        rect.setPivot(pivot);
        rect.setSizeDelta(sizeDelta);
        rect.setAnchoredPosition(anchoredPosition);
    }
    // Comes after the anchored position, so a written position has the last word. Without one, the
    // placement by anchors stays.
    if (position)
        object.transform().setLocalPosition(*position);
    object.transform().setLocalRotation(rotation);
    object.transform().setLocalScale(scale);
    return object;
}

}  // namespace Platform
