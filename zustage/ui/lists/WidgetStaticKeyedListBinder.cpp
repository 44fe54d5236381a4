#include "zustage/ui/lists/WidgetStaticKeyedListBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/services/util/SceneObjectExtension.h"

#include <algorithm>

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetStaticKeyedListBinder);
REGISTER_COMPONENT(WidgetAsyncStaticKeyedListBinder);

void WidgetStaticKeyedListBinder::registerTemplates() {
    for (SceneObject* child : SceneObjectExtension::getChildren(sceneObject()))
        if (child->activeSelf() && std::ranges::find(ignoreList, Handle<SceneObject>(child)) == ignoreList.end())
            registerTemplate(*child);
}

ZuScope& WidgetStaticKeyedListBinder::registerTemplate(SceneObject& child) {
    auto& scope = SceneObjectExtension::addOrGetComponent<ZuScope>(child);
    // Precedes the hiding, so a child whose name is already taken causes the throw while it is
    // still as it was.
    lookup.add(child.name(), scope);
    child.setActive(false);
    return scope;
}

// Every slot is hidden by now: a new sequence begins with releaseElements.
void WidgetStaticKeyedListBinder::_initializeSeq() {
    for (int index = 0; index < entryCount(); ++index)
        handleAdded(index, contentSeq->at(index));
}

ZuScope& WidgetStaticKeyedListBinder::createSubUI(int, const Entry& entry) {
    const std::string& key = entry.a();
    if (!lookup.contains(key)) {
        EngineLog::logWarning("Missing Static Child: " + key, sceneObject().path());
        lookup.add(key, SceneObject::create(key, &transform()).addComponent<DummyScope>());
    }
    ZuScope& slot = *lookup.at(key);
    slot.sceneObject().setActive(true);
    return slot;
}

void WidgetStaticKeyedListBinder::removeSubUI(int) {
    EngineLog::logError("Unexpected Code Reached", sceneObject().path());
}

void WidgetStaticKeyedListBinder::releaseElements(bool) {
    // Walks a copy, so the loop is undisturbed if switching a slot off leads to a change of the
    // lookup.
    for (const auto& [key, slot] : SlotDictionary(lookup))
        if (slot)
            slot->sceneObject().setActive(false);
}

void WidgetStaticKeyedListBinder::handleUpdate(int index, const Entry& entry, const Entry& old) {
    // The old key's slot is dealt with first; the entry is then shown in the slot of its present
    // key.
    if (entry.a() != old.a())
        handleRemove(index, old);
    handleAdded(index, entry);
}

void WidgetStaticKeyedListBinder::handleRemove(int, const Entry& old) {
    // When a list is rewritten entry by entry, a key may have arrived in its new place before it leaves the old one.
    for (int index = entryCount() - 1; index >= 0; --index) {
        // Example: "a, b" is rewritten to "b, a". After the first step the list is "b, b"; when
        // the second entry turns into "a", the old "b" is still found at index 0, so its slot
        // stays on and is given that entry. The search runs from the end, so of several entries
        // with the key the last one wins.
        if (const Entry other = contentSeq->at(index); other.a() == old.a()) {
            handleAdded(index, other);
            return;
        }
    }
    if (const Handle<ZuScope>* slot = lookup.find(old.a()))
        (*slot)->sceneObject().setActive(false);
}

void WidgetAsyncStaticKeyedListBinder::addTemplate(SceneObject& object) {
    const Handle<ZuScope>* present = lookup.find(object.name());
    auto* dummy = present ? dynamic_cast<DummyScope*>(present->get()) : nullptr;
    if (present && !dummy)
        return;

    lookup.remove(object.name());
    object.transform().setParent(&transform(), false);
    ZuScope& slot = registerTemplate(object);
    if (dummy) {
        object.setActive(dummy->sceneObject().activeSelf());
        slot.setProperty(dummy->map());
        dummy->sceneObject().destroy();
    }
}

void WidgetAsyncStaticKeyedListBinder::registerTemplates() {
    if (includeLocalChildren)
        WidgetStaticKeyedListBinder::registerTemplates();
}

void WidgetAsyncStaticKeyedListBinder::monitorProperties() {
    WidgetStaticKeyedListBinder::monitorProperties();
    monitorProperty(BinderProperty::listRegisterTemplates, [this](const Templates& objects) {
        for (const Handle<SceneObject>& object : objects)
            if (object)
                addTemplate(*object);
    });
}

}  // namespace ZuStage
