/*
 * Shows entries in a fixed row of child slots, the entry at index 0 in the first slot and so on.
 * Slots never change places: when an entry is inserted or removed, the property maps move along
 * the views, and only the last view is created or removed. The fallback variant uses pooled
 * instances of a template for the entries beyond its slots.
 */
#include "zustage/ui/lists/WidgetStaticListBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zustage/services/util/SceneObjectExtension.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetStaticListBinder);
REGISTER_COMPONENT(WidgetDynamicFallbackStaticListBinder);

void WidgetStaticListBinder::registerTemplates() {
    for (SceneObject* child : SceneObjectExtension::getChildren(sceneObject()))
        registerSlot(*child);
}

ZuScope& WidgetStaticListBinder::createSubUI(int index, const Entry&) {
    if (index >= slotCount())
        EngineLog::logError(
            formatText("StaticListBinder Overflow - ChildCount: {0} ActivateIndex: {1}", slotCount(), index),
            sceneObject().path());
    // Fills up with empty objects, so that registeredScope[index] exists below: with 3 slots and
    // index 3, one is added.
    while (index >= slotCount())
        registerSlot(SceneObject::create("OVERFLOW_DUMMY", &transform()));

    SceneObject& slot = registeredScope[index]->sceneObject();
    slot.setActive(true);
    return insertView(index, slot);
}

void WidgetStaticListBinder::removeSubUI(int index) {
    if (const Handle<SceneObject> slot = takeView(index))
        slot->setActive(false);
}

void WidgetStaticListBinder::handleAdded(int index, const Entry& entry) {
    // Example: X is added at 1 to views showing A, B, C. The maps B and C are saved, a fourth view
    // is created, view 1 gets X, and showFrom puts B and C into views 2 and 3. When the entry is
    // appended, nothing is saved and the new view gets it directly.
    const std::vector<PropertyMapPtr> later = mapsFrom(index);
    ZuScope& last = createSubUI(viewCount(), later.empty() ? entry : later.back());
    (later.empty() ? last : getSubUI(index)).setProperty(entry);
    showFrom(index + 1, later);
}

void WidgetStaticListBinder::handleRemove(int index, const Entry&) {
    // Saved before the last view goes, since its map is still needed. Removing index 1 from A, B,
    // C, D saves C and D, drops view 3, and shows C and D in views 1 and 2.
    const std::vector<PropertyMapPtr> later = mapsFrom(index + 1);
    removeSubUI(viewCount() - 1);
    showFrom(index, later);
}

void WidgetStaticListBinder::registerSlot(SceneObject& slot) {
    registeredScope.emplace_back(SceneObjectExtension::addOrGetComponent<ZuScope>(slot));
    slot.setActive(false);
}

// From the views, not from the sequence, which is ahead of the event while further changes are queued.
std::vector<PropertyMapPtr> WidgetStaticListBinder::mapsFrom(int index) const {
    std::vector<PropertyMapPtr> maps;
    for (; index < viewCount(); ++index)
        maps.push_back(viewAt(index)->map());
    return maps;
}

void WidgetStaticListBinder::showFrom(int index, const std::vector<PropertyMapPtr>& maps) {
    for (const PropertyMapPtr& map : maps) {
        ZuScope& view = *viewAt(index++);
        view.sceneObject().setActive(true);
        view.setProperty(map);
    }
}

void WidgetDynamicFallbackStaticListBinder::checkFields() const {
    if (!subUITemplate)
        throw ArgumentNullException("the list needs a \"subUITemplate\" for the entries beyond its slots");
}

void WidgetDynamicFallbackStaticListBinder::registerTemplates() {
    WidgetStaticListBinder::registerTemplates();
    UIResourceManager::instance().register_(subUITemplate, *this);
}

void WidgetDynamicFallbackStaticListBinder::unregisterTemplates() {
    WidgetStaticListBinder::unregisterTemplates();
    UIResourceManager::instance().unregister(subUITemplate, *this);
}

ZuScope& WidgetDynamicFallbackStaticListBinder::createSubUI(int index, const Entry& entry) {
    // With 3 slots and 5 entries, views 0 to 2 are slots and 3 and 4 are pooled. The base method
    // is called only for existing slots, so it adds no empty objects here.
    if (index < slotCount())
        return WidgetStaticListBinder::createSubUI(index, entry);
    SceneObject& instance = UIResourceManager::instance().getInstance(subUITemplate);
    adopt(instance);
    return insertView(index, instance);
}

void WidgetDynamicFallbackStaticListBinder::removeSubUI(int index) {
    // The index alone tells a slot from a pooled instance, which holds because additions and
    // removals change the views at the end. Keep this test the same as the one in createSubUI, or
    // a slot could land in the pool.
    if (index < slotCount())
        WidgetStaticListBinder::removeSubUI(index);
    else
        UIResourceManager::instance().returnInstance(subUITemplate, takeView(index));
}

}  // namespace ZuStage
