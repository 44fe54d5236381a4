#pragma once

#include "platform/assets/Field.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Reads an element of a clip or a skeleton by hand, and refuses the attributes that nobody asked for.
class ElementReader {
public:
    explicit ElementReader(const Field& element) : element(element) {}

    std::optional<Field> find(std::string_view name);
    Field require(std::string_view name);

    /// False, with the value untouched, if the attribute is not written.
    template <class T>
    bool read(std::string_view name, T& value) {
        const auto field = find(name);
        if (field)
            readField(*field, value);
        return field.has_value();
    }

    /// Reads "length", which may add a pause after the last key but not cut keys off.
    void readLength(float& lastKeyTime);

    /// With a name, fails at any child that has another.
    std::vector<Field> children(std::string_view only = {}) const;

    /// Fails at a text, or at an attribute that has not been looked for.
    void finish() const;
    /// Fails at a child too.
    void finishLeaf() const;

private:
    Field element;
    std::vector<std::string> known;
};

}  // namespace Platform
