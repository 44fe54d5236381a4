#include "zuengine/foundation/containers/PropertyBlock.h"

#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuEngine {

namespace {

template <class Number>
Number orComplain(std::optional<Number> parsed, std::string_view kind, PropertyBlock::Key key) {
    if (!parsed)
        LogUtil::logError(formatText("property value not {0} - key: {1}", kind, key));
    return parsed.value_or(0);
}

}  // namespace

std::string PropertyBlock::getString(Key key) const {
    if (const std::string* value = key ? find(std::string(*key)) : nullptr)
        return *value;
    LogUtil::logError(key ? "property key not found: " + std::string(*key) : "property key is null");
    return {};
}

int PropertyBlock::getInt(Key key) const {
    return orComplain(tryParseInt(getString(key)), "int", key);
}

float PropertyBlock::getFloat(Key key) const {
    return orComplain(tryParseFloat(getString(key)), "float", key);
}

double PropertyBlock::getDouble(Key key) const {
    return orComplain(tryParseDouble(getString(key)), "float", key);
}

std::string PropertyBlock::getString(Key key, std::string defaultValue) const {
    const std::string* value = key ? find(std::string(*key)) : nullptr;
    return value ? *value : std::move(defaultValue);
}

int PropertyBlock::getInt(Key key, int defaultValue) const {
    return tryParseInt(getString(key, "")).value_or(defaultValue);
}

float PropertyBlock::getFloat(Key key, float defaultValue) const {
    return tryParseFloat(getString(key, "")).value_or(defaultValue);
}

double PropertyBlock::getDouble(Key key, double defaultValue) const {
    return tryParseDouble(getString(key, "")).value_or(defaultValue);
}

}  // namespace ZuEngine
