#pragma once

#include "zuengine/foundation/core/Value.h"

/// The shared values in which flags, and the lack of a value, travel as properties.
namespace ZuEngine::ObjectExtension {

inline const Value nullObject = nullptr;
inline const Value trueObject = true;
inline const Value falseObject = false;

inline const Value& toObject(bool flag) {
    return flag ? trueObject : falseObject;
}

}  // namespace ZuEngine::ObjectExtension
