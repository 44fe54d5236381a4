#pragma once

#include "platform/scene/Component.h"
#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/core/PropertyChangeBroadcaster.h"
#include "zustage/ui/core/PropertyMap.h"

#include <string_view>

namespace ZuStage {

/// The component through which the binders beneath it see an element tree. A watcher is called at once if the key is
/// present, and then with every write; removals are not passed on.
class SceneScope : public Platform::Component {
public:
    virtual void monitorProperty(RouteKey key, PropertyWatcher watcher) = 0;
    virtual void stopMonitoring(RouteKey key, const PropertyWatcher& watcher) = 0;
    /// Empty if absent.
    virtual Value getProperty(RouteKey key) const = 0;
    virtual bool contains(RouteKey key) const = 0;

    /// The route of the element that this scope shows.
    virtual RouteCode getRoute() { return 0; }

    // The same for a property of the element that this scope shows.

    void monitorProperty(std::string_view key, PropertyWatcher watcher);
    void stopMonitoring(std::string_view key, const PropertyWatcher& watcher);
    Value getProperty(std::string_view key);
    bool contains(std::string_view key);
    /// Null if there is none. Read it at the moment of the event and do not keep it.
    OnElementCallback getCallback(std::string_view key);

protected:
    RouteKey getRouteKey(std::string_view key);
};

}  // namespace ZuStage
