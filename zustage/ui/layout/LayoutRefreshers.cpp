/*
 * Turns change events into a single Layout::markDirty: the event only raises a flag, and a later
 * update does the marking, so several changes in one frame cost one marking. The first two
 * components use their own enabled state as that flag and stay disabled between changes.
 */
#include "zustage/ui/layout/LayoutRefreshers.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/layout/Layout.h"

namespace ZuStage {

using namespace Platform;

REGISTER_COMPONENT(TransformSizeUpdate);
REGISTER_COMPONENT(TransformSizeChildUpdate);
REGISTER_COMPONENT(ScrollRectValueLayoutUpdate);

void TransformSizeUpdate::onUpdate() {
    Layout::markDirty(*this);
    setEnabled(false);
}

void TransformSizeChildUpdate::onChildrenChanged() {
    setEnabled(true);
    delay = true;
}

void TransformSizeChildUpdate::onLateUpdate() {
    // A further change before the marking sets the delay again and so puts the marking off.
    if (std::exchange(delay, false))
        return;
    Layout::markDirty(*this);
    setEnabled(false);
}

void ScrollRectValueLayoutUpdate::onCreate() {
    if (!layout)
        setEnabled(false);
    else if (!myScrollRect)
        myScrollRect = getComponent<ScrollView>();
}

void ScrollRectValueLayoutUpdate::onEnable() {
    if (myScrollRect)
        scrolled = myScrollRect->onValueChanged().register_([this] { rebuild = true; });
    // Scrolling while disabled goes unheard, so each enabling marks the layout once.
    rebuild = true;
}

void ScrollRectValueLayoutUpdate::onDisable() {
    rebuild = false;
    scrolled = nullptr;
}

void ScrollRectValueLayoutUpdate::onLateUpdate() {
    if (std::exchange(rebuild, false) && layout)
        Layout::markDirty(*layout);
}

}  // namespace ZuStage
