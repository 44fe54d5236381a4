/*
 * Variants of the list binder that differ in when and how their views are put in place. They leave
 * the binding of entries to the base and add their own step around its hooks: a layout pass, an
 * entry in a scroll snap's pages, or a position worked out from the index.
 */
#include "zustage/ui/lists/PlacedListBinders.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetLayoutListBinder);
REGISTER_COMPONENT(WidgetListRebuildLayoutBinder);
REGISTER_COMPONENT(WidgetHorizontalSnapListBinder);
REGISTER_COMPONENT(WorldSpaceListBinder);

void WidgetLayoutListBinder::onSeqChanged(const ElementList& seq) {
    WidgetListBinder::onSeqChanged(seq);
    isDirty = true;
}

void WidgetLayoutListBinder::onUpdate() {
    // Several new sequences before one update lead to a single rebuild.
    if (std::exchange(isDirty, false))
        Layout::rebuild(rectTransform());
}

void WidgetListRebuildLayoutBinder::onEnable() {
    WidgetListBinder::onEnable();
    placeIfDue();
}

SceneObject& WidgetListRebuildLayoutBinder::getTemplateInstance(int index, const Entry& entry) {
    // Views made at the same Time::time() share one layout pass at most. It runs before the first
    // of them is fetched, because the time is recorded only after the check.
    placeIfDue();
    _lastRebuildTime = Time::time();
    return WidgetListBinder::getTemplateInstance(index, entry);
}

void WidgetListRebuildLayoutBinder::placeIfDue() {
    if (_lastRebuildTime != Time::time() && require(layout, "Layout Group"))
        layout->setLayout(Vertical);
}

void WidgetHorizontalSnapListBinder::onCreate() {
    WidgetListBinder::onCreate();
    resolve(myInfiniteScroll);
    // From here on the index counts pages instead of child objects: with three pages already in
    // the scroll snap, view 0 becomes page 3.
    if (resolve(myScrollSnap) && !startInFront)
        startingIndex = myScrollSnap->pageCount();
}

ZuScope& WidgetHorizontalSnapListBinder::createSubUI(int index, const Entry& entry) {
    ScrollSnap& snap = *myScrollSnap;
    SceneObject& page = getTemplateInstance(index, entry);
    adopt(page);
    snap.addChild(page, startingIndex + index);
    ZuScope& view = insertView(index, page);
    if (myInfiniteScroll)
        myInfiniteScroll->refreshItems();
    return view;
}

void WidgetHorizontalSnapListBinder::removeSubUI(int index) {
    // The page leaves the scroll snap before the base gives its object back, and is found by the
    // same sum that createSubUI used.
    myScrollSnap->removeChild(startingIndex + index);
    WidgetListBinder::removeSubUI(index);
    if (myInfiniteScroll && myInfiniteScroll->isActiveAndEnabled())
        myInfiniteScroll->refreshItems();
}

void WorldSpaceListBinder::_initializeSeq() {
    WidgetListBinder::_initializeSeq();
    placeViews();
}

void WorldSpaceListBinder::handleAdded(int index, const Entry& entry) {
    WidgetListBinder::handleAdded(index, entry);
    placeViews();
}

void WorldSpaceListBinder::handleUpdate(int index, const Entry& entry, const Entry& old) {
    WidgetListBinder::handleUpdate(index, entry, old);
    placeViews();
}

void WorldSpaceListBinder::handleRemove(int index, const Entry& old) {
    WidgetListBinder::handleRemove(index, old);
    placeViews();
}

void WorldSpaceListBinder::placeViews() {
    // An insertion or removal shifts the index of the views behind it, so the whole row is placed
    // again. With a spacing of 2 along x and 0 elsewhere, view 0 sits at the origin and view 3 at
    // x = 6.
    const Vector3 step(spacingX, spacingY, spacingZ);
    for (int index = 0; index < viewCount(); ++index)
        viewAt(index)->transform().setLocalPosition(step * static_cast<float>(index));
}

}  // namespace ZuStage
