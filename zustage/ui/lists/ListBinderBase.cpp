/*
 * Keeps subUIScope in step with contentSeq, with the view of an entry at the entry's own index. A
 * new sequence is shown at once if the object is active, and otherwise by the next onEnable; after
 * that its callbacks add, rebind or remove single views. Subclasses supply and take back the
 * objects through createSubUI and removeSubUI.
 */
#include "zustage/ui/lists/ListBinderBase.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Transform.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/util/SceneObjectExtension.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

template <class T>
void ListBinderBase<T>::onEnable() {
    // Enabling again before the release has run cancels it, so the views and the registration live
    // on.
    cancelRelease.dispatch();
    if (pendingInit && contentSeq)
        initializeSeq();
}

template <class T>
void ListBinderBase<T>::onDisable() {
    if (!releaseOnDisable || FrameLoop::isQuitting())
        return;
    cancelRelease = NextFrame::execute([self = Handle<ListBinderBase>(this)] {
        if (!self)
            return;
        // Changes go unheard from here on, so the next onEnable has to bind every entry again.
        self->pendingInit = true;
        self->unmonitorCurrentSequence();
        self->releaseElements(true);
    });
}

template <class T>
void ListBinderBase<T>::onDestroy() {
    cancelRelease.dispatch();
    unmonitorCurrentSequence();
    if (FrameLoop::isQuitting())
        return;
    // Without a sequence entryCount() is 0, so releasing the views beyond the entries removes them
    // all.
    contentSeq = nullptr;
    releaseElements(false);
    unregisterTemplates();
    WidgetBinder::onDestroy();
}

template <class T>
void ListBinderBase<T>::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::list, &ListBinderBase::onSeqChanged);
}

template <class T>
void ListBinderBase<T>::onSeqChanged(const SeqPtr<T>& seq) {
    // The old registration must go before contentSeq changes, or its events would be applied to
    // views that are meant for the new sequence.
    unmonitorCurrentSequence();
    contentSeq = seq;
    // Views that the new sequence can use are kept: going from five views to three entries removes
    // two, and the other three are only bound anew.
    releaseElements(false);
    pendingInit = contentSeq != nullptr;
    if (pendingInit && sceneObject().activeInHierarchy())
        initializeSeq();
}

template <class T>
void ListBinderBase<T>::initializeSeq() {
    _initializeSeq();
    // Views and entries must agree before the first event arrives, since its index is used for
    // both.
    if (contentSeq)
        updateReg =
            contentSeq->register_([this](int index, const T& entry) { handleAdded(index, entry); },
                                  [this](int index, const T& old) { handleRemove(index, old); },
                                  [this](int index, const T& entry, const T& old) { handleUpdate(index, entry, old); });
    pendingInit = false;
}

template <class T>
void ListBinderBase<T>::_initializeSeq() {
    removeViewsFrom(entryCount());  // the sequence may have shrunk while the binder waited
    for (int index = 0; index < entryCount(); ++index) {
        // An index without a view equals viewCount() at that moment, so a missing view is added at
        // the end.
        const T entry = contentSeq->at(index);
        (index < viewCount() ? getSubUI(index) : createSubUI(index, entry)).setProperty(getMap(entry));
    }
}

template <class T>
void ListBinderBase<T>::handleAdded(int index, const T& entry) {
    createSubUI(index, entry).setProperty(getMap(entry));
}

template <class T>
void ListBinderBase<T>::handleUpdate(int index, const T& entry, const T&) {
    getSubUI(index).setProperty(getMap(entry));
}

template <class T>
void ListBinderBase<T>::handleRemove(int index, const T&) {
    removeSubUI(index);
}

template <class T>
void ListBinderBase<T>::releaseElements(bool releaseAll) {
    removeViewsFrom(releaseAll ? 0 : entryCount());
}

template <class T>
void ListBinderBase<T>::removeViewsFrom(int index) {
    // Ends only because removeSubUI takes a view out each time, which an override has to keep to.
    // Starting from the end leaves the indices of the remaining views as they are.
    while (viewCount() > index)
        removeSubUI(viewCount() - 1);
}

template <class T>
int ListBinderBase<T>::entryCount() const {
    return contentSeq ? contentSeq->Count() : 0;
}

template <class T>
PropertyMapPtr ListBinderBase<T>::getMap(const T& entry) {
    // A keyed entry carries its map as the second part of the pair; otherwise the entry is the map
    // itself.
    if constexpr (std::same_as<T, KeyedElementEntry>)
        return entry.b();
    else
        return entry;
}

template <class T>
const Handle<ZuScope>& ListBinderBase<T>::viewAt(int index) const {
    if (index < 0 || index >= viewCount())
        throw IndexOutOfRangeException(formatText("{0} has no view {1}.", sceneObject().path(), index));
    return subUIScope[index];
}

template <class T>
ZuScope& ListBinderBase<T>::insertView(int index, SceneObject& object) {
    // Unlike in viewAt, an index equal to viewCount() is valid here and appends.
    if (index < 0 || index > viewCount())
        throw IndexOutOfRangeException(formatText("{0} has no place for view {1}.", sceneObject().path(), index));
    auto& scope = SceneObjectExtension::addOrGetComponent<ZuScope>(object);
    subUIScope.emplace(subUIScope.begin() + index, scope);
    return scope;
}

template <class T>
Handle<SceneObject> ListBinderBase<T>::takeView(int index) {
    // This has to be a copy, since viewAt returns a reference into the vector that the erase would
    // invalidate.
    const Handle<ZuScope> view = viewAt(index);
    subUIScope.erase(subUIScope.begin() + index);
    if (!view)
        return nullptr;
    view->unsetProperty();
    return view->sceneObject();
}

template <class T>
void ListBinderBase<T>::adopt(SceneObject& object) const {
    Transform& item = object.transform();
    item.setParent(&transform(), false);
    item.setLocalPosition(Vector3(0));
    item.setLocalRotation(noRotation);
    item.setLocalScale(Vector3(1));
}

template class ListBinderBase<PropertyMapPtr>;
template class ListBinderBase<KeyedElementEntry>;

}  // namespace ZuStage
