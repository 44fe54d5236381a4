#include "zustage/ui/binders/scroll/WidgetRowsInSightBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ZuStage {

REGISTER_COMPONENT(WidgetRowsInSightBinder);

void WidgetRowsInSightBinder::onLateUpdate() {
    if (rowExtent <= 0)
        return;
    const float height = rectTransform().rect().height;
    if (height <= 0)
        return;  // not laid out yet
    const int rows = static_cast<int>(std::max(0.f, std::floor((height - padding) / rowExtent)));
    // Until the element listens the count is told again, so that it is not lost.
    if (rows != told && dispatch(BinderProperty::rowsInSight, rows))
        told = rows;
}

}  // namespace ZuStage
