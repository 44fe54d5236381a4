#pragma once

#include "zustage/ui/core/MapScope.h"
#include "zustage/ui/core/SceneScope.h"

#include <string>
#include <vector>

namespace ZuStage {

/// The scope on the root of a panel or a list row: it shows one element tree at a time to the binders beneath it.
class ZuScope : public SceneScope {
public:
    ZuScope();

    /// Replays the map's entries to the watchers, unless this very map is already bound.
    void setProperty(PropertyMapPtr map);
    /// The watchers stay, and keep what they show.
    void unsetProperty() { mapScope.unsetProperty(); }
    /// Null while unbound.
    const PropertyMapPtr& map() const { return mapScope.map(); }
    /// The keys that binders beneath watch at present, whether the bound map has them or not.
    std::vector<RouteKey> watchedKeys() const { return broadcaster.monitoredKeys(); }

    /// Drops every watcher and unbinds.
    void dispose();

    using SceneScope::contains, SceneScope::getProperty, SceneScope::monitorProperty, SceneScope::stopMonitoring;
    void monitorProperty(RouteKey key, PropertyWatcher watcher) override;
    void stopMonitoring(RouteKey key, const PropertyWatcher& watcher) override;
    Value getProperty(RouteKey key) const override { return mapScope.getProperty(key); }
    bool contains(RouteKey key) const override { return mapScope.contains(key); }

    std::string id = "no id assigned";

protected:
    void onDestroy() override;

private:
    PropertyChangeBroadcaster broadcaster;
    MapScope mapScope;
    bool destroyed = false;

    DESCRIBE_FIELDS(ZuScope, (Platform::Component), id)
};

}  // namespace ZuStage
