/*
 * Answers layouts with the text's preferred width or height, one axis at a time, and draws the
 * text unless a presenter has taken that over.
 */
#include "platform/canvas/text/CanvasText.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/render/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(CanvasText);
REGISTER_COMPONENT(CanvasRichText);

LayoutSizes CanvasText::layoutSizes(Axis axis) const {
    return {.preferred = axis == Horizontal ? preferredWidth() : preferredHeight()};
}

void CanvasText::draw(DrawList& list, const Matrix& localToWorld, Color inherited) {
    if (presenter)
        presenter->present(list, localToWorld, inherited);
    else
        drawText(list, localToWorld, {.tint = inherited, .material = material().get()});
}

void CanvasText::onPreferredSizeChanged() {
    // A text that is not active and enabled asks for no new layout here.
    if (isActiveAndEnabled())
        markLayoutDirty();
}

}  // namespace Platform
