/*
 * Chooses the template of each view by the entry's key, with an optional fallback for keys that
 * are not listed. registerTemplates turns the settings into a dictionary and registers each
 * template with the shared pools. getTemplateInstance then notes which template an instance came
 * from, and returnTemplateInstance uses that note to find the right pool again.
 */
#include "zustage/ui/lists/WidgetKeyedListBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "zustage/ui/binders/NameList.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetKeyedListBinder);

void WidgetKeyedListBinder::registerTemplates() {
    // Comes first because it throws for bad settings, and then no template has been registered
    // yet.
    subUITemplateDic = templatesByKey();
    for (const Setting& setting : subUITemplates)
        UIResourceManager::instance().register_(setting.template_, *this);
    if (fallbackTemplate)
        UIResourceManager::instance().register_(fallbackTemplate, *this);
}

void WidgetKeyedListBinder::unregisterTemplates() {
    for (const Setting& setting : subUITemplates)
        UIResourceManager::instance().unregister(setting.template_, *this);
    // The fallback may be null, which unregister ignores.
    UIResourceManager::instance().unregister(fallbackTemplate, *this);
}

SceneObject& WidgetKeyedListBinder::getTemplateInstance(int, const Entry& entry) {
    const TemplatePtr* listed = subUITemplateDic.find(entry.a());
    const TemplatePtr& origin = listed ? *listed : fallbackTemplate;
    if (!origin)
        throw KeyNotFoundException(formatText("{0} has no template for \"{1}\".", sceneObject().path(), entry.a()));
    SceneObject& instance = UIResourceManager::instance().getInstance(origin);
    instanceOriginDic[instance] = origin;
    return instance;
}

void WidgetKeyedListBinder::returnTemplateInstance(SceneObject& instance) {
    // Taking the note out also forgets the instance; one without a note is not returned to a pool.
    if (const auto origin = instanceOriginDic.extract(instance))
        UIResourceManager::instance().returnInstance(origin.mapped(), instance);
}

void WidgetKeyedListBinder::handleUpdate(int index, const Entry& entry, const Entry& old) {
    // A new key may call for another template, so the view at this index is replaced before the
    // base class handles the update.
    if (entry.a() != old.a()) {
        removeSubUI(index);
        createSubUI(index, entry);
    }
    DynamicListBinder::handleUpdate(index, entry, old);
}

SlotDictionary<std::string, TemplatePtr> WidgetKeyedListBinder::templatesByKey() const {
    SlotDictionary<std::string, TemplatePtr> templates;
    for (const Setting& setting : subUITemplates) {
        if (!setting.template_)
            throw ArgumentNullException("the key \"" + setting.key + "\" has no template");
        // One setting can serve several keys: "a,b" adds both "a" and "b" with the same template.
        for (std::string& key : splitNameList(setting.key))
            templates.add(std::move(key), setting.template_);
    }
    return templates;
}

}  // namespace ZuStage
