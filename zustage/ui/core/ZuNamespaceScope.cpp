/*
 * Hands watches and reads on to the scope above with their keys unchanged, and adds its own name
 * to that scope's route. Until the upstream is known, watches and withdrawals queue and are
 * replayed in order by onStart, while reads find nothing.
 */
#include "zustage/ui/core/ZuNamespaceScope.h"

#include "platform/assets/ComponentRegistry.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/ui/core/UIRouter.h"

namespace ZuStage {

REGISTER_COMPONENT(ZuNamespaceScope);

void ZuNamespaceScope::onCreate() {
    if (useSceneObjectName)
        Namespace = name();
    // A blank name is cleared, and an empty one adds no step, so this scope then has the route of
    // the one above.
    if (ZuEngine::trimmed(Namespace).empty())
        Namespace.clear();
}

void ZuNamespaceScope::onStart() {
    findUpstream();
    getRoute();
    const auto requests = std::exchange(actionQueue, {});
    if (upstreamScope) {
        for (const Request& request : requests)
            request(*upstreamScope);
    } else if (!requests.empty()) {
        ZuEngine::LogUtil::logError("No scope above the namespace scope of " + sceneObject().path());
    }
}

RouteCode ZuNamespaceScope::getRoute() {
    // 0 doubles as "not worked out yet". Any other code is kept, so a later change of Namespace
    // has no effect on it.
    if (routeCode == 0) {
        findUpstream();
        routeCode = UIRouter::getRouteCode(upstreamScope ? upstreamScope->getRoute() : RouteCode{0}, Namespace);
    }
    return routeCode;
}

void ZuNamespaceScope::monitorProperty(RouteKey key, PropertyWatcher watcher) {
    forward([key, watcher](SceneScope& upstream) { upstream.monitorProperty(key, watcher); });
}

void ZuNamespaceScope::stopMonitoring(RouteKey key, const PropertyWatcher& watcher) {
    forward([key, watcher](SceneScope& upstream) { upstream.stopMonitoring(key, watcher); });
}

Value ZuNamespaceScope::getProperty(RouteKey key) const {
    return upstreamScope ? upstreamScope->getProperty(key) : Value();
}

bool ZuNamespaceScope::contains(RouteKey key) const {
    return upstreamScope && upstreamScope->contains(key);
}

void ZuNamespaceScope::findUpstream() {
    if (upstreamScope)
        return;
    // The search starts at the parent, as from this object it would find this very scope.
    if (const Platform::SceneObject* parent = sceneObject().parentObject())
        upstreamScope = parent->getComponentInParent<SceneScope>();
}

void ZuNamespaceScope::forward(Request request) {
    if (upstreamScope)
        request(*upstreamScope);
    else
        actionQueue.push_back(std::move(request));
}

}  // namespace ZuStage
