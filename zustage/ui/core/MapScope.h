#pragma once

#include "zuengine/events/Registration.h"
#include "zustage/ui/core/PropertyMap.h"

#include <functional>
#include <vector>

namespace ZuStage {

/// Follows one property map at a time, and reports its entries and every later write. Removals are not reported.
class MapScope {
public:
    using ChangeAction = std::function<void(RouteKey, const Value&)>;

    explicit MapScope(ChangeAction onPropertyChange) : onPropertyChange(std::move(onPropertyChange)) {}
    MapScope(const MapScope&) = delete;
    MapScope& operator=(const MapScope&) = delete;

    /// Null while unbound.
    const PropertyMapPtr& map() const { return map_; }
    void setProperty(PropertyMapPtr map);
    void unsetProperty();

    /// Empty if absent.
    Value getProperty(RouteKey key) const;
    bool contains(RouteKey key) const;
    std::vector<RouteKey> getKeys() const;

private:
    ChangeAction onPropertyChange;
    PropertyMapPtr map_;
    ZuEngine::Registration registration;
};

}  // namespace ZuStage
