#pragma once

#include "zustage/ui/core/SceneScope.h"

#include <functional>
#include <string>
#include <vector>

namespace ZuStage {

/// Narrows the scope above it to the sub-element that is attached under one path name: by default its object's name.
class ZuNamespaceScope : public SceneScope {
public:
    RouteCode getRoute() override;

    using SceneScope::contains, SceneScope::getProperty, SceneScope::monitorProperty, SceneScope::stopMonitoring;
    void monitorProperty(RouteKey key, PropertyWatcher watcher) override;
    void stopMonitoring(RouteKey key, const PropertyWatcher& watcher) override;
    Value getProperty(RouteKey key) const override;
    bool contains(RouteKey key) const override;

protected:
    void onCreate() override;
    void onStart() override;

    Platform::Handle<SceneScope> upstreamScope;

private:
    using Request = std::function<void(SceneScope& upstream)>;

    void findUpstream();
    void forward(Request request);

    std::string Namespace;
    bool useSceneObjectName = true;
    RouteCode routeCode = 0;
    std::vector<Request> actionQueue;  // made before the upstream scope was known

    DESCRIBE_FIELDS(ZuNamespaceScope, (Platform::Component), upstreamScope, Namespace, useSceneObjectName)
};

}  // namespace ZuStage
