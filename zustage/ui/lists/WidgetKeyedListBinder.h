#pragma once

#include "zustage/ui/lists/DynamicListBinder.h"
#include "zustage/ui/lists/UIResourceManager.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ZuStage {

/// A list in which each entry's key chooses the template of its view.
class WidgetKeyedListBinder : public DynamicListBinder<KeyedElementEntry> {
public:
    struct Setting {
        std::string key;  // or several, between commas
        TemplatePtr template_;

        DESCRIBE_FIELDS(Setting, (), key, template_)
    };

    void checkFields() const { templatesByKey(); }

protected:
    void registerTemplates() override;
    void unregisterTemplates() override;
    Platform::SceneObject& getTemplateInstance(int index, const Entry& entry) override;
    void returnTemplateInstance(Platform::SceneObject& instance) override;
    void handleUpdate(int index, const Entry& entry, const Entry& old) override;
    /// Always all of them: those that stayed might be of the wrong templates.
    void releaseElements(bool) override { DynamicListBinder::releaseElements(true); }

private:
    /// Throws for a key that is given twice or has no template.
    ZuEngine::SlotDictionary<std::string, TemplatePtr> templatesByKey() const;

    std::vector<Setting> subUITemplates;
    TemplatePtr fallbackTemplate;

    ZuEngine::SlotDictionary<std::string, TemplatePtr> subUITemplateDic;
    std::unordered_map<Platform::Handle<Platform::SceneObject>, TemplatePtr> instanceOriginDic;

    DESCRIBE_FIELDS(WidgetKeyedListBinder, (DynamicListBinder), subUITemplates, fallbackTemplate)
};

}  // namespace ZuStage
