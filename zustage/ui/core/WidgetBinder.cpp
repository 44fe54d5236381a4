/*
 * Watches an element's properties through a scope on behalf of a widget. onStart finds the scope
 * and calls monitorProperties, each watch is noted in stopMonitor, and unmonitorAllProperties
 * withdraws what is noted there, which is how a reset, a markRestart and the destruction all end
 * their watches.
 */
#include "zustage/ui/core/WidgetBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zuengine/foundation/logging/LogUtil.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetBinder);
REGISTER_METHODS(WidgetBinder, changeSceneObjectEnabled, showSceneObject, hideSceneObject, disableSceneObject,
                 resetMonitorProperties, markRestart, restart);

SceneScope* WidgetBinder::findScope() {
    if (!myScope)
        myScope = getComponentInParent<SceneScope>();
    if (!myScope)
        LogUtil::logError(formatText("Scope not found, {0} ({1})", sceneObject().path(), typeName(typeid(*this))));
    return myScope.get();
}

void WidgetBinder::resetMonitorProperties() {
    // Without this, monitorProperties would add a second watcher for each property, and each
    // change would run its callback twice.
    unmonitorAllProperties();
    monitorProperties();
}

void WidgetBinder::markRestart() {
    shouldRestart = true;
    unmonitorAllProperties();
}

void WidgetBinder::restart() {
    if (!shouldRestart)
        return;
    // markRestart has already withdrawn the watchers, so onStart does not double them.
    onStart();
    shouldRestart = false;
}

void WidgetBinder::changeSceneObjectEnabled(bool enabled) {
    if (sceneObject().activeSelf() != enabled)
        sceneObject().setActive(enabled);
}

void WidgetBinder::onStart() {
    // watch refuses to work without a scope, so the scope must be found first.
    findScope();
    monitorProperties();
}

void WidgetBinder::onDestroy() {
    unmonitorAllProperties();
}

void WidgetBinder::monitorProperties() {
    if (canSetActive)
        monitorProperty(BinderProperty::enable, &WidgetBinder::changeSceneObjectEnabled);
}

void WidgetBinder::unmonitorAllProperties() {
    // The list is emptied before the loop, so a second call, such as onDestroy after markRestart,
    // finds nothing left to withdraw. If the scope has gone, the entries are just dropped.
    const auto watched = std::exchange(stopMonitor, {});
    if (myScope)
        for (const auto& [propertyName, watcher] : watched)
            myScope->stopMonitoring(propertyName, watcher);
}

Value WidgetBinder::getProperty(std::string_view key) const {
    return myScope ? myScope->getProperty(key) : Value();
}

OnElementCallback WidgetBinder::getCallback(std::string_view key) const {
    return myScope ? myScope->getCallback(key) : nullptr;
}

void WidgetBinder::logMissing(std::string_view kind) const {
    EngineLog::logError(formatText("{0} is Null at SceneObject: {1}", kind, name()), sceneObject().path());
}

void WidgetBinder::watch(std::string_view propertyName, PropertyCallback callback) {
    if (propertyName.empty())
        return;
    if (!myScope) {
        EngineLog::logError("Scope is null!", sceneObject().path());
        return;
    }
    // A namespace scope that dies before its binders cannot withdraw their watchers from the scope above it.
    auto watcher = std::make_shared<const PropertyCallback>(
        [binder = Handle<WidgetBinder>(this), callback = std::move(callback)](const Value& value) {
            if (binder)
                callback(value);
        });
    stopMonitor.emplace_back(propertyName, watcher);  // first, because the value delivered at once may throw
    // A value already present may run the callback before this returns, so a subclass must set up
    // what its callback uses before it watches.
    myScope->monitorProperty(propertyName, std::move(watcher));
}

}  // namespace ZuStage
