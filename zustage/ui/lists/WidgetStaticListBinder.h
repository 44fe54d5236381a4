#pragma once

#include "zustage/ui/lists/ListBinderBase.h"
#include "zustage/ui/lists/UIResourceManager.h"

#include <vector>

namespace ZuStage {

/// A list whose views are the children that the template has put beneath it: slot i shows entry i, and the rest are
/// hidden. Views come and go only at the end; the entries move along the slots.
class WidgetStaticListBinder : public ListBinderBase<PropertyMapPtr> {
protected:
    void registerTemplates() override;
    void unregisterTemplates() override { registeredScope.clear(); }
    ZuScope& createSubUI(int index, const Entry& entry) override;
    void removeSubUI(int index) override;
    void handleAdded(int index, const Entry& entry) override;
    void handleRemove(int index, const Entry& old) override;

    int slotCount() const { return static_cast<int>(registeredScope.size()); }

    std::vector<Platform::Handle<ZuScope>> registeredScope;

private:
    void registerSlot(Platform::SceneObject& slot);
    std::vector<PropertyMapPtr> mapsFrom(int index) const;
    void showFrom(int index, const std::vector<PropertyMapPtr>& maps);
};

/// Shows the entries beyond its slots in pooled instances of a template.
class WidgetDynamicFallbackStaticListBinder : public WidgetStaticListBinder {
public:
    void checkFields() const;

protected:
    void registerTemplates() override;
    void unregisterTemplates() override;
    ZuScope& createSubUI(int index, const Entry& entry) override;
    void removeSubUI(int index) override;

private:
    TemplatePtr subUITemplate;

    DESCRIBE_FIELDS(WidgetDynamicFallbackStaticListBinder, (WidgetBinder), subUITemplate, releaseOnDisable)
};

}  // namespace ZuStage
