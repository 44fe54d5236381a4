/*
 * Text elements that publish strings or values as properties for binders to show. Plain and
 * typewriter texts use fixed keys, while the labels take theirs from the caller. Reading a text
 * back queries the properties, as no element keeps a copy.
 */
#pragma once

#include "zustage/ui/elements/WidgetElement.h"

#include <string>
#include <string_view>
#include <utility>

namespace ZuStage {

class TextElement : public UIElement {
public:
    TextElement() = default;
    explicit TextElement(std::string text) { setText(std::move(text)); }

    void setText(std::string text) { setProperty(BinderProperty::text, std::move(text)); }
};

/// The text form of a value, under a property name of its own.
class LabelElement : public UIElement {
public:
    // Only stores the key; nothing is published until `setLabel` is called.
    explicit LabelElement(std::string propertyName) : labelPropertyName(std::move(propertyName)) {}
    LabelElement(std::string propertyName, const Value& value) : LabelElement(std::move(propertyName)) {
        setLabel(value);
    }

    // An empty `Value` is published as the literal text NULL.
    void setLabel(const Value& value) { setProperty(labelPropertyName, value.empty() ? "NULL" : value.toString()); }

    // Being const, it ties the element to one key, so no text stays behind under a former name.
    const std::string labelPropertyName;
};

/// Several values, which a binder formats into one text.
class MultiFieldLabelElement : public WidgetElement {
public:
    void setLabel(std::string_view propertyName, Value value) { setProperty(propertyName, std::move(value)); }
    std::string getText(std::string_view propertyName) const { return getProperty(propertyName).toString(); }
};

/// A text that appears letter by letter.
class TypeWriterElement : public TextElement {
public:
    // Returns what went through `setText`; a text given to `setInstantText` lies under another
    // key.
    std::string getText() const { return getProperty(BinderProperty::text, std::string()); }
    void setInstantText(std::string text) { setProperty(BinderProperty::typewriterInstant, std::move(text)); }
    void setSpeed(int charactersPerSecond) { setProperty(BinderProperty::typewriterSpeed, charactersPerSecond); }
    void setDuration(float seconds) { setProperty(BinderProperty::typewriterDuration, seconds); }
};

}  // namespace ZuStage
