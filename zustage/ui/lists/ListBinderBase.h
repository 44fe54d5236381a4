#pragma once

#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/WidgetBinder.h"
#include "zustage/ui/core/ZuScope.h"

#include <vector>

namespace ZuStage {

/// The base of the binders that show "list" as one view for each entry, and keep the views in step with it. A view is
/// an object whose ZuScope is bound to the entry's map. T is PropertyMapPtr or KeyedElementEntry.
template <class T>
class ListBinderBase : public WidgetBinder {
public:
    using Entry = T;

    int viewCount() const { return static_cast<int>(subUIScope.size()); }

protected:
    void onCreate() override { registerTemplates(); }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void monitorProperties() override;

    virtual void registerTemplates() = 0;
    virtual void unregisterTemplates() = 0;
    /// For subclasses that need something of their items; they call it themselves.
    virtual void assertValidTemplate(const Platform::SceneObject& /*item*/) const {}

    // Following the sequence. While `pendingInit` is set the binder does not listen, and no entry event arrives.

    virtual void onSeqChanged(const ZuEngine::SeqPtr<T>& seq);
    /// Binds a view to every entry of `contentSeq`.
    virtual void _initializeSeq();
    virtual void handleAdded(int index, const T& entry);
    virtual void handleUpdate(int index, const T& entry, const T& old);
    virtual void handleRemove(int index, const T& old);

    // The views

    /// Inserts a view at the index; the caller binds it.
    virtual ZuScope& createSubUI(int index, const T& entry) = 0;
    /// The view at the index, which the caller is about to bind anew.
    virtual ZuScope& getSubUI(int index) { return *viewAt(index); }
    virtual void removeSubUI(int index) = 0;
    /// Removes the views beyond the entries, or all of them, last first.
    virtual void releaseElements(bool releaseAll);

    /// 0 without a sequence.
    int entryCount() const;
    static PropertyMapPtr getMap(const T& entry);

    /// Throws IndexOutOfRangeException.
    const Platform::Handle<ZuScope>& viewAt(int index) const;
    /// Enters the object among the views, with a scope of its own.
    ZuScope& insertView(int index, Platform::SceneObject& object);
    /// Takes the view out and unbinds it. Null if its object has been destroyed.
    Platform::Handle<Platform::SceneObject> takeView(int index);
    /// Makes the object this binder's last child, at its origin.
    void adopt(Platform::SceneObject& object) const;

    std::vector<Platform::Handle<ZuScope>> subUIScope;
    ZuEngine::SeqPtr<T> contentSeq;
    bool pendingInit = false;  // the sequence waits to be shown until the binder is enabled
    /// Gives the views up a frame after the binder is disabled. The lists that pool their views offer it to templates.
    bool releaseOnDisable = false;

private:
    void initializeSeq();
    void unmonitorCurrentSequence() { updateReg = nullptr; }
    void removeViewsFrom(int index);

    ZuEngine::Registration updateReg;
    ZuEngine::TaskCancelAction cancelRelease;
};

extern template class ListBinderBase<PropertyMapPtr>;
extern template class ListBinderBase<KeyedElementEntry>;

}  // namespace ZuStage
