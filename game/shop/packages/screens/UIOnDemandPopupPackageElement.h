#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/FutureControl.h"
#include "zustage/ui/core/UIElement.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <map>
#include <string>

namespace Kestin::Orvale {

/// Content of a popup that is loaded from a template when it is first shown. Its binder does the loading.
class UIOnDemandPopupPackageElement : public UIElement {
public:
    /// The offer's own content starts the offer's countdown when it cannot be loaded; any other content only reports.
    explicit UIOnDemandPopupPackageElement(bool offerContent);

    void setModel(const std::string& path);
    void clearModel() { setProperty("packageSceneObjName", std::string()); }
    bool isPackageLoaded(const std::string& path) const;

private:
    std::map<std::string, bool> packageLoaded;
};

/// Loads the template named by "packageSceneObjName" beneath its own object, keeps what it made for a later show, and
/// reports each path it has finished with through "packageOnLoaded".
class WidgetOnDemandPopupPackageBinder final : public WidgetBinder {
public:
    DESCRIBE_FIELDS(WidgetOnDemandPopupPackageBinder, (WidgetBinder))

protected:
    void monitorProperties() override;

private:
    void loadPanel(const std::string& path);
    void setPanel(SceneObject& object);
    void clearPanel();
    void onLoadFailed(const std::string& path);

    std::map<std::string, Handle<SceneObject>> cache;
    Handle<SceneObject> current;
    ZuEngine::FutureControl<> loading;
    bool offerContent = false;  // whether a content that fails to load ends the offer's wait
};

}  // namespace Kestin::Orvale
