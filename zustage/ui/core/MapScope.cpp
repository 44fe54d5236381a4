#include "zustage/ui/core/MapScope.h"

#include "zuengine/observable/core/Map.h"

namespace ZuStage {

void MapScope::setProperty(PropertyMapPtr map) {
    unsetProperty();
    if (!map)
        return;
    map_ = map;
    registration =
        map->register_([this](RouteKey key, const Value& value) { onPropertyChange(key, value); }, nullptr,
                       [this](RouteKey key, const Value& value, const Value&) { onPropertyChange(key, value); });

    // A widget that is given a value may answer with an event that changes the map, or even binds another.
    for (const RouteKey key : getKeys()) {
        if (map_ != map)
            return;
        if (const auto value = map->TryGetValue(key))
            onPropertyChange(key, *value);
    }
}

void MapScope::unsetProperty() {
    registration = nullptr;
    map_ = nullptr;
}

Value MapScope::getProperty(RouteKey key) const {
    return map_ ? map_->getOrDefault(key) : Value();
}

bool MapScope::contains(RouteKey key) const {
    return map_ && map_->ContainsKey(key);
}

std::vector<RouteKey> MapScope::getKeys() const {
    return map_ ? map_->Keys().toList() : std::vector<RouteKey>();
}

}  // namespace ZuStage
