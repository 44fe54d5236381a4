#include "zuengine/foundation/core/Value.h"

namespace ZuEngine {

Value::Value(const Value& other) : kind(other.kind) {
    if (kind)
        kind->copy(other, *this);
}

Value& Value::operator=(Value other) noexcept {
    const Value previous(std::move(*this));  // dies last: its destructor may look at this value
    takeFrom(other);
    return *this;
}

std::string Value::toString(std::string_view pattern) const {
    return kind ? kind->text(*this, pattern) : std::string();
}

bool Value::operator==(const Value& other) const {
    return kind == other.kind && (!kind || kind->equal(*this, other));
}

void Value::failCast(const std::type_info& wanted) const {
    throw InvalidCastException(
        formatText("Cannot cast {0} to {1}.", kind ? typeName(type()) : "nothing", typeName(wanted)));
}

}  // namespace ZuEngine
