/*
 * Places its own rectangle at a distance of whole cells whenever the bound index changes.
 */
#include "zustage/ui/binders/scroll/WidgetGridScrollBinder.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetGridScrollBinder);

void WidgetGridScrollBinder::scrollToChild(int index) {
    if (const GridLayoutGroup* grid = require(myGrid, "Grid Layout")) {
        // Cells of 100 by 50 with spacing 10 and index 3 give (330, 180); with only scrollX set,
        // the position becomes (330, 0).
        const Vector2 way = (grid->cellSize() + grid->spacing()) * static_cast<float>(index);
        rectTransform().setAnchoredPosition({scrollX ? way.x : 0, scrollY ? way.y : 0});
    }
}

void WidgetGridScrollBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::scrollValue, &WidgetGridScrollBinder::scrollToChild);
}

}  // namespace ZuStage
