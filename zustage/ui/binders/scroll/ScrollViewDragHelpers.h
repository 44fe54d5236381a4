#pragma once

#include "platform/canvas/scroll/ScrollView.h"

namespace ZuStage {

/// Clears the selection when a drag begins on its object.
class ScrollViewDeselectOnDrag : public Platform::Component, public Platform::IDragHandler {
public:
    /// Whether the drag stays here is up to the scroll view beside it.
    bool wantsDrag(const Platform::PointerEvent& event) const override;
    void onBeginDrag(Platform::PointerEvent& event) override;
    void onDrag(Platform::PointerEvent&) override {}
};

/// Makes the drags that begin on its object scroll the view around it as well.
class ScrollViewMergeWithParentScrollView : public Platform::Component, public Platform::IDragHandler {
public:
    void onPotentialDrag(Platform::PointerEvent& event) override;
    void onBeginDrag(Platform::PointerEvent& event) override { forward(&IDragHandler::onBeginDrag, event); }
    void onDrag(Platform::PointerEvent& event) override { forward(&IDragHandler::onDrag, event); }
    void onEndDrag(Platform::PointerEvent& event) override;

private:
    void forward(void (IDragHandler::*step)(Platform::PointerEvent&), Platform::PointerEvent& event);

    Platform::Handle<Platform::ScrollView> parentScrollView;
};

}  // namespace ZuStage
