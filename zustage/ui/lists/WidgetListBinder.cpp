/*
 * Ties the plain list to the shared pools: its single template is registered under this binder,
 * and views are drawn from and returned to that template's pool.
 */
#include "zustage/ui/lists/WidgetListBinder.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetListBinder);

void WidgetListBinder::checkFields() const {
    if (!subUITemplate)
        throw ZuEngine::ArgumentNullException("the list needs a \"subUITemplate\"");
}

void WidgetListBinder::registerTemplates() {
    UIResourceManager::instance().register_(subUITemplate, *this);
}

void WidgetListBinder::unregisterTemplates() {
    UIResourceManager::instance().unregister(subUITemplate, *this);
}

SceneObject& WidgetListBinder::getTemplateInstance(int, const Entry&) {
    // Throws KeyNotFoundException unless registerTemplates has run before, since that is what
    // creates the pool.
    return UIResourceManager::instance().getInstance(subUITemplate);
}

void WidgetListBinder::returnTemplateInstance(SceneObject& instance) {
    UIResourceManager::instance().returnInstance(subUITemplate, instance);
}

}  // namespace ZuStage
