/*
 * Reports a failed narrowing cast, naming the object's runtime type first and the wanted type
 * second.
 */
#include "zuengine/observable/views/Casts.h"

namespace ZuEngine {

void Detail::failCast(const std::type_info& actual, const std::type_info& wanted) {
    throw InvalidCastException("An object of type " + typeName(actual) + " cannot be cast to " + typeName(wanted) +
                               ".");
}

}  // namespace ZuEngine
