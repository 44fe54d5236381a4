/*
 * Two helpers that react to drags on their object: one clears the event system's selection, the
 * other looks up an outer scroll view before the drag and sends it each step until the end.
 */
#include "zustage/ui/binders/scroll/ScrollViewDragHelpers.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/input/Handlers.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(ScrollViewDeselectOnDrag);
REGISTER_COMPONENT(ScrollViewMergeWithParentScrollView);

bool ScrollViewDeselectOnDrag::wantsDrag(const PointerEvent& event) const {
    const auto* view = getComponent<ScrollView>();
    return !view || view->wantsDrag(event);
}

void ScrollViewDeselectOnDrag::onBeginDrag(PointerEvent&) {
    EventSystem::instance().setSelectedObject(nullptr);
}

void ScrollViewMergeWithParentScrollView::onPotentialDrag(PointerEvent&) {
    // The search starts at the parent, or it could find a scroll view on this very object.
    const SceneObject* parent = sceneObject().parentObject();
    parentScrollView = parent ? parent->getComponentInParent<ScrollView>() : nullptr;
}

void ScrollViewMergeWithParentScrollView::onEndDrag(PointerEvent& event) {
    forward(&IDragHandler::onEndDrag, event);
    // Cleared only after the last step has been forwarded, since forward does nothing without a
    // view.
    parentScrollView = nullptr;
}

// To the view's whole object, so that a scroll snap on it turns its page.
void ScrollViewMergeWithParentScrollView::forward(void (IDragHandler::*step)(PointerEvent&), PointerEvent& event) {
    if (parentScrollView)
        Handlers::send(parentScrollView->sceneObject(), step, event);
}

}  // namespace ZuStage
