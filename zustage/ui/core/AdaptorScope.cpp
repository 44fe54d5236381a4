#include "zustage/ui/core/AdaptorScope.h"

#include "zuengine/observable/containers/MutableMap.h"

using namespace ZuEngine;

namespace ZuStage {

AdaptorScope::AdaptorScope(ChangeAction onPropertyChange)
    : mutableMap(MutableMap<std::string, Value>::create()), onPropertyChange(std::move(onPropertyChange)) {}

MapPtr<std::string, Value> AdaptorScope::map() const {
    return mutableMap;
}

void AdaptorScope::setProperty(const std::string& key, const Value& value) {
    if (value.empty())
        return;
    mutableMap->upsert(key, value);
    if (onPropertyChange)
        onPropertyChange(key, value);
}

void AdaptorScope::setProperty(const SlotDictionary<std::string, Value>& properties) {
    for (const auto& [key, value] : properties)
        removeProperty(key);
    for (const auto& [key, value] : properties)
        setProperty(key, value);
}

void AdaptorScope::removeProperty(const std::string& key) {
    if (contains(key))
        mutableMap->remove(key);
}

void AdaptorScope::removeAllProperties() {
    mutableMap->clear();
}

Value AdaptorScope::getProperty(const std::string& key) const {
    return mutableMap->getOrDefault(key);
}

OnElementCallback AdaptorScope::getCallback(const std::string& key) const {
    return propertyAs<OnElementCallback>(getProperty(key));
}

std::vector<std::string> AdaptorScope::getKeys() const {
    return mutableMap->Keys().toList();
}

bool AdaptorScope::contains(const std::string& key) const {
    return mutableMap->ContainsKey(key);
}

}  // namespace ZuStage
