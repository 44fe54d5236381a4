/*
 * Reads vectors from the text values of a property list, one number per axis between semicolons.
 */
#include "zustage/services/util/PropertyListExtension.h"

#include "zuengine/foundation/core/Numbers.h"

#include <string_view>

namespace ZuStage::PropertyListExtension {
namespace {

// Reads "1.5;2" as 1.5 up to the semicolon, then 2 from the rest. Numbers beyond the vector's
// length are ignored, so "1;2;3" read as two axes gives (1, 2).
template <class Vector>
Vector getVector(const ZuEngine::PropertyList& list, const std::string& key, Vector defaultValue) {
    const std::string text = list.getString(key, "");
    std::string_view rest = text;
    Vector vector{};
    for (glm::length_t axis = 0; axis < Vector::length(); ++axis) {
        const std::size_t end = rest.find(';');
        const auto number = ZuEngine::tryParseFloat(rest.substr(0, end));
        // One bad or missing number discards the whole vector, so parsed and default axes are
        // never mixed.
        if (!number)
            return defaultValue;
        vector[axis] = *number;
        // After the last number the rest becomes empty, so a further axis finds no text to parse.
        rest = end == rest.npos ? "" : rest.substr(end + 1);
    }
    return vector;
}

}  // namespace

Platform::Vector2 getVector2(const ZuEngine::PropertyList& list, const std::string& key,
                             Platform::Vector2 defaultValue) {
    return getVector(list, key, defaultValue);
}

Platform::Vector3 getVector3(const ZuEngine::PropertyList& list, const std::string& key,
                             Platform::Vector3 defaultValue) {
    return getVector(list, key, defaultValue);
}

}  // namespace ZuStage::PropertyListExtension
