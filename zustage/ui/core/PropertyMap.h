#pragma once

#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/foundation/core/Value.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/RouteKey.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

// What elements and binders hand to each other: the property map of a tree, and the compound values in it.
namespace ZuStage {

using ZuEngine::Value;

using PropertyMap = ZuEngine::Map<RouteKey, Value>;
using PropertyMapPtr = std::shared_ptr<PropertyMap>;

/// The two forms of "list".
using ElementList = ZuEngine::SeqPtr<PropertyMapPtr>;
using KeyedElementEntry = ZuEngine::ImmutablePair<std::string, PropertyMapPtr>;
using KeyedElementList = ZuEngine::SeqPtr<KeyedElementEntry>;

/// A value for one named parameter of an animator or a material.
template <class T>
using Named = ZuEngine::ImmutablePair<std::string, T>;
using MaterialParameters = std::shared_ptr<const ZuEngine::SlotDictionary<std::string, Value>>;

/// The strict cast of a property. Nothing reads as the empty text or as null; any other mismatch throws
/// InvalidCastException.
template <class T>
T propertyAs(const Value& value) {
    if constexpr (std::same_as<T, std::string> || (std::is_class_v<T> && std::convertible_to<std::nullptr_t, T>))
        if (value.empty())
            return T{};
    return value.as<T>();
}

}  // namespace ZuStage
