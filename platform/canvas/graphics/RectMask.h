#pragma once

#include "platform/scene/RectTransform.h"

namespace Platform {

/// Cuts what the object and its descendants draw, and where they can be hit, to the object's rectangle.
class RectMask : public Component {
public:
    static constexpr bool needsRect = true;

private:
    DESCRIBE_FIELDS(RectMask, (Component))
};

}  // namespace Platform
