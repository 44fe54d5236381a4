#pragma once

#include "platform/scene/Component.h"
#include "zustage/ui/core/BinderProperty.h"
#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/core/SceneScope.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZuStage {

/// The base of the components that watch an element's properties, through the nearest scope, and drive a widget. On
/// its own it switches its object on and off with "enable". A subclass reads:
///
///     void SliderBinder::monitorProperties() {
///         WidgetBinder::monitorProperties();
///         monitorProperty(BinderProperty::value, &SliderBinder::changeValue);
///     }
///     void SliderBinder::changeValue(float value) {
///         if (auto* widget = require(slider, "Slider"))
///             widget->setValue(value);
///     }
///     void SliderBinder::onValueChanged(float value) { dispatch(BinderProperty::sliderCallback, value); }
class WidgetBinder : public Platform::Component {
public:
    /// The scope set on the template, or else the nearest at or above this object. Logs an error if there is none.
    SceneScope* findScope();

    void resetMonitorProperties();
    /// Stops watching until `restart`.
    void markRestart();
    virtual void restart();

    virtual void changeSceneObjectEnabled(bool enabled);
    void showSceneObject() { changeSceneObjectEnabled(true); }
    void hideSceneObject() { changeSceneObjectEnabled(false); }
    void disableSceneObject() { hideSceneObject(); }

    Platform::Handle<SceneScope> myScope;
    bool canSetActive = true;

protected:
    void onStart() override;
    void onDestroy() override;

    /// Overrides call this first, then watch their own properties.
    virtual void monitorProperties();
    virtual void unmonitorAllProperties();

    // Watching. The callback runs at once if the property is present. The type of its parameter picks the cast (see
    // propertyAs): take a Value to get whatever was written, or nothing for a bare command. It may capture `this`.

    template <class Callback>
    void monitorProperty(std::string_view propertyName, Callback callback) {
        watch(propertyName, casting(std::function(std::move(callback))));
    }
    template <std::derived_from<WidgetBinder> Binder, class Result, class... Parameter>
    void monitorProperty(std::string_view propertyName, Result (Binder::*method)(Parameter...)) {
        monitorProperty(propertyName, [binder = static_cast<Binder*>(this), method](Parameter... value) {
            (binder->*method)(std::forward<Parameter>(value)...);
        });
    }

    // Reading at the moment of an event. Without a scope, everything is absent.

    Value getProperty(std::string_view key) const;
    OnElementCallback getCallback(std::string_view key) const;

    /// Calls the element's callback, with this binder as the sender, and tells whether there was one. The call may
    /// rebind, recycle or destroy this binder's object.
    template <class... Ts>
    bool dispatch(std::string_view key, Ts&&... arguments) {
        const OnElementCallback callback = getCallback(key);
        callback.dispatch(Platform::Handle<Component>(this), std::forward<Ts>(arguments)...);
        return static_cast<bool>(callback);
    }

    // The driven widget

    /// Fills a field that the template left empty from this object. Null if there is no such component.
    template <class T>
    T* resolve(Platform::Handle<T>& field) const {
        if (!field)
            field = getComponent<T>();
        return field.get();
    }
    /// The same, but a miss logs "<kind> is Null at SceneObject: <name>".
    template <class T>
    T* require(Platform::Handle<T>& field, std::string_view kind) const {
        T* const found = resolve(field);
        if (!found)
            logMissing(kind);
        return found;
    }
    void logMissing(std::string_view kind) const;

    bool shouldRestart = false;

private:
    template <class Result, class... Parameter>
    static PropertyCallback casting(std::function<Result(Parameter...)> callback) {
        static_assert(sizeof...(Parameter) <= 1, "A watcher takes the property's value or nothing.");
        return [callback = std::move(callback)]([[maybe_unused]] const Value& value) {
            callback(propertyAs<std::remove_cvref_t<Parameter>>(value)...);
        };
    }

    void watch(std::string_view propertyName, PropertyCallback callback);

    std::vector<std::pair<std::string, PropertyWatcher>> stopMonitor;

    DESCRIBE_FIELDS(WidgetBinder, (Platform::Component), myScope, canSetActive)
};

}  // namespace ZuStage
