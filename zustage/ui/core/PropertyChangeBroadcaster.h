#pragma once

#include "zustage/ui/core/PropertyMap.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ZuStage {

using PropertyCallback = std::function<void(const Value&)>;
/// Shared so that it has an identity, by which it is removed again.
using PropertyWatcher = std::shared_ptr<const PropertyCallback>;

/// The watchers of a scope by key, each key's in the order of their coming. Watchers may come and go in mid-change.
class PropertyChangeBroadcaster {
public:
    void monitorProperty(RouteKey key, PropertyWatcher watcher);
    void stopMonitoring(RouteKey key, const PropertyWatcher& watcher);
    void issueChange(RouteKey key, const Value& value);
    std::vector<RouteKey> monitoredKeys() const;
    void dispose();

private:
    /// A watcher that leaves during a walk leaves a gap, so that the walk skips nobody.
    using Watchers = std::vector<PropertyWatcher>;

    std::unordered_map<RouteKey, std::shared_ptr<Watchers>> propertyListenerDict;
};

}  // namespace ZuStage
