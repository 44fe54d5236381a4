/*
 * Keeps one pool of instances for each template, shared by the components that register for it.
 * The first register_ for a template creates its pool, and unregister disposes of the pool once
 * the reference count reports the template as unused. In between, getInstance and returnInstance
 * move instances out of the pool and back, through the hooks that createPool hands to it.
 */
#include "zustage/ui/lists/UIResourceManager.h"

#include "zustage/services/util/SceneObjectExtension.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

UIResourceManager& UIResourceManager::instance() {
    // Allocated and never deleted, so the manager can still be reached while other static objects
    // are being destroyed.
    static auto& manager = *new UIResourceManager;
    return manager;
}

UIResourceManager::UIResourceManager() : listGOPool(SceneObject::create("listGOPool")) {
    listGOPool->keepAcrossScenes();
}

void UIResourceManager::register_(const TemplatePtr& templateBase, const Component& user) {
    if (!templateBase)
        throw ArgumentNullException(user.sceneObject().path() + " has no item template.");
    refCount.makeReference(&user, {templateBase.get()});
    // The lookup inserts an empty pointer for a new template, so a null here means that the pool
    // has yet to be made.
    if (std::shared_ptr<Pool>& pool = objectPools[templateBase.get()]; !pool)
        pool = createPool(templateBase);
}

void UIResourceManager::unregister(const TemplatePtr& templateBase, const Component& user) {
    if (!templateBase)
        return;
    refCount.removeReference(&user, {templateBase.get()});
    refCount.purge([this](const auto& unused) {
        for (const SceneTemplate* each : unused)
            if (const auto entry = objectPools.extract(each))
                entry.mapped()->dispose();
    });
}

SceneObject& UIResourceManager::getInstance(const TemplatePtr& templateBase) {
    return *poolOf(templateBase)->pop();
}

void UIResourceManager::preloadInstance(const TemplatePtr& templateBase, int size) {
    poolOf(templateBase)->preload(size);
}

void UIResourceManager::returnInstance(const TemplatePtr& templateBase, Instance instance) {
    poolOf(templateBase)->push(std::move(instance));
}

std::shared_ptr<UIResourceManager::Pool> UIResourceManager::createPool(const TemplatePtr& templateBase) const {
    const auto create = [this, templateBase]() -> Instance {
        return templateBase->instantiateInactive(&listGOPool->transform());
    };
    const auto park = [this, templateBase](const Instance& instance) {
        // Once the parking object is gone there is nowhere to park, and the instance is left as it
        // is.
        if (!listGOPool)
            return;
        instance->setActive(false);
        instance->transform().setParent(&listGOPool->transform(), false);
        // Undoes what a list did to the pose, so that the next user starts from the prototype's.
        SceneObjectExtension::copyPasteTransform(Instance(templateBase->prototype()), instance, false, true);
    };
    const auto activate = [](const Instance& instance) { instance->setActive(true); };
    const auto destroy = [](const Instance& instance) {
        if (instance)
            instance->destroy();
    };
    return std::make_shared<Pool>(create, park, activate, destroy, 0);
}

std::shared_ptr<UIResourceManager::Pool> UIResourceManager::poolOf(const TemplatePtr& templateBase) const {
    const auto found = objectPools.find(templateBase.get());
    // register_ refuses null, so a null template ends up here as well and gets a message of its
    // own.
    if (found == objectPools.end())
        throw KeyNotFoundException(templateBase ? "The template " + templateBase->name() + " has no pool."
                                                : "There is no template for the item.");
    return found->second;
}

}  // namespace ZuStage
