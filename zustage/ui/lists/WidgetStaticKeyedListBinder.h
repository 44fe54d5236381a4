#pragma once

#include "zustage/ui/lists/ListBinderBase.h"

#include <string>
#include <vector>

namespace ZuStage {

/// A list in which each entry's key names the child that shows it. The children keep their places, and those without
/// an entry are hidden.
class WidgetStaticKeyedListBinder : public ListBinderBase<KeyedElementEntry> {
protected:
    /// On the empty child that stands in for a missing one.
    class DummyScope : public ZuScope {};

    void registerTemplates() override;
    void unregisterTemplates() override { lookup.clear(); }
    void _initializeSeq() override;
    /// The slots are found by key, so none is entered among the views.
    ZuScope& createSubUI(int index, const Entry& entry) override;
    void removeSubUI(int index) override;
    void releaseElements(bool releaseAll) override;
    void handleUpdate(int index, const Entry& entry, const Entry& old) override;
    void handleRemove(int index, const Entry& old) override;

    /// Hides the child. Throws DuplicateKeyException if its name is taken.
    ZuScope& registerTemplate(Platform::SceneObject& child);

    ZuEngine::SlotDictionary<std::string, Platform::Handle<ZuScope>> lookup;

private:
    std::vector<Platform::Handle<Platform::SceneObject>> ignoreList;  // like inactive children, these are not slots

    DESCRIBE_FIELDS(WidgetStaticKeyedListBinder, (WidgetBinder), ignoreList)
};

/// Also takes slots that arrive later, in "listRegisterTemplates".
class WidgetAsyncStaticKeyedListBinder : public WidgetStaticKeyedListBinder {
public:
    using Templates = std::vector<Platform::Handle<Platform::SceneObject>>;

    /// The object takes over from a stand-in of its name. Nothing happens if a real slot has that name.
    void addTemplate(Platform::SceneObject& object);

protected:
    void registerTemplates() override;
    void monitorProperties() override;

private:
    bool includeLocalChildren = false;

    DESCRIBE_FIELDS(WidgetAsyncStaticKeyedListBinder, (WidgetStaticKeyedListBinder), includeLocalChildren)
};

}  // namespace ZuStage
