/*
 * Binds one property map at a time and passes its changes to the watchers, which live in the
 * broadcaster, apart from the map, and so outlast a change of map.
 */
#include "zustage/ui/core/ZuScope.h"

#include "platform/assets/ComponentRegistry.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuStage {

REGISTER_COMPONENT(ZuScope);

ZuScope::ZuScope() : mapScope([this](RouteKey key, const Value& value) { broadcaster.issueChange(key, value); }) {}

void ZuScope::setProperty(PropertyMapPtr map) {
    if (map != mapScope.map())
        mapScope.setProperty(std::move(map));
}

void ZuScope::dispose() {
    broadcaster.dispose();
    mapScope.unsetProperty();
}

void ZuScope::monitorProperty(RouteKey key, PropertyWatcher watcher) {
    if (destroyed) {
        ZuEngine::LogUtil::log("Broadcaster is null");
        return;
    }
    broadcaster.monitorProperty(key, watcher);
    // The watcher is registered first and then told the present value, so a late one need not wait
    // for the next write.
    if (watcher && contains(key))
        (*watcher)(getProperty(key));
}

void ZuScope::stopMonitoring(RouteKey key, const PropertyWatcher& watcher) {
    broadcaster.stopMonitoring(key, watcher);
}

void ZuScope::onDestroy() {
    dispose();
    destroyed = true;
}

}  // namespace ZuStage
