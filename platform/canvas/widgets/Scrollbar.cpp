/*
 * Clamps value and size to 0 to 1 and redraws the handle; only a changed value is announced.
 */
#include "platform/canvas/widgets/Scrollbar.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::setValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    if (std::exchange(value_, value) == value)
        return;
    showValue();
    valueChanged.fire(value);
}

void Scrollbar::setSize(float size) {
    size_ = std::clamp(size, 0.f, 1.f);
    showValue();
}

void Scrollbar::showValue() {
    // Value 0.5 with span 0.2 puts the handle from 0.4 to 0.6.
    const float start = value_ * (1 - handleSpan());
    span(handleRect(), start, start + handleSpan());
}

}  // namespace Platform
