#pragma once

#include "zustage/ui/lists/DynamicListBinder.h"
#include "zustage/ui/lists/UIResourceManager.h"

namespace ZuStage {

/// The plain list: every view is a pooled instance of one template.
class WidgetListBinder : public DynamicListBinder<PropertyMapPtr> {
public:
    void checkFields() const;

protected:
    void registerTemplates() override;
    void unregisterTemplates() override;
    Platform::SceneObject& getTemplateInstance(int index, const Entry& entry) override;
    void returnTemplateInstance(Platform::SceneObject& instance) override;

    TemplatePtr subUITemplate;

    DESCRIBE_FIELDS(WidgetListBinder, (DynamicListBinder), subUITemplate)
};

}  // namespace ZuStage
