/*
 * Funnels drags, limit changes and the initial value through setValue, which rounds, limits,
 * redraws and then announces a change.
 */
#include "platform/canvas/widgets/Slider.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/graphics/Image.h"

namespace Platform {

REGISTER_COMPONENT(Slider);
REGISTER_METHODS(Slider, setValue);

// Rounding comes before the limits, so a fractional limit wins: 2.7 rounds to 3, and a maximum of
// 2.5 makes it 2.5.
void Slider::setValue(float value) {
    // Not std::clamp: the limits cross for a moment when they are set one by one.
    value = std::max(minValue_, std::min(wholeNumbers_ ? std::round(value) : value, maxValue_));
    const bool changed = std::exchange(value_, value) != value;
    // Redraws even for an unchanged value, since a moved limit shifts its share.
    showValue();
    if (changed)
        valueChanged.fire(value);
}

float Slider::normalizedValue() const {
    // Equal or crossed limits give 0 instead of a division by zero.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0;
}

void Slider::setMinValue(float value) {
    minValue_ = value;
    setValue(value_);
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

void Slider::setFillRect(RectTransform* fill) {
    fillRect_ = fill;
    showValue();
}

void Slider::showValue() {
    const float share = normalizedValue();
    span(handleRect(), share, share);
    auto* image = fillRect_ ? fillRect_->getComponent<Image>() : nullptr;
    if (image && (image->type() == Image::Type::Filled || dynamic_cast<SlicedFilledImage*>(image)))
        image->setFillAmount(share);
    else
        span(fillRect_, 0, share);
}

void Slider::onCreate() {
    TrackWidget::onCreate();
    // Brings the initial value within the limits.
    setValue(value_);
}

}  // namespace Platform
