#include "zustage/ui/core/SceneScope.h"

#include "zustage/ui/core/UIRouter.h"

namespace ZuStage {

void SceneScope::monitorProperty(std::string_view key, PropertyWatcher watcher) {
    monitorProperty(getRouteKey(key), std::move(watcher));
}

void SceneScope::stopMonitoring(std::string_view key, const PropertyWatcher& watcher) {
    stopMonitoring(getRouteKey(key), watcher);
}

Value SceneScope::getProperty(std::string_view key) {
    return getProperty(getRouteKey(key));
}

bool SceneScope::contains(std::string_view key) {
    return contains(getRouteKey(key));
}

OnElementCallback SceneScope::getCallback(std::string_view key) {
    return propertyAs<OnElementCallback>(getProperty(key));
}

RouteKey SceneScope::getRouteKey(std::string_view key) {
    return {getRoute(), UIRouter::tokenize(key)};
}

}  // namespace ZuStage
