/*
 * Keeps the current value of each input widget and tells the player's changes from echoes. A
 * setter stores the value before it writes the property, so the widget's echo equals what is
 * stored and is dropped. A value that differs is stored first and then passed to the handler,
 * which can therefore read it back from the element.
 */
#include "zustage/ui/elements/InputElements.h"

#include <cmath>
#include <limits>

namespace ZuStage {
namespace {

/// Takes a copy, because a handler may replace itself.
template <class T>
void notify(std::function<void(T)> handler, T value) {
    if (handler)
        handler(value);
}

}  // namespace

ToggleElement::ToggleElement() {
    setCallback(BinderProperty::toggle, [this](bool value) {
        if (value == currentValue_)
            return;
        currentValue_ = value;
        onToggle_(value);
        // Passes the stored value, because the hook before it may have set another.
        notify(onToggle, currentValue_);
    });
}

void ToggleElement::setCurrentValue(bool value) {
    currentValue_ = value;
    setProperty(BinderProperty::value, value);
}

SliderElement::SliderElement() {
    setCallback(BinderProperty::sliderCallback, [this](float value) {
        // The tolerance is the smallest positive float, so in practice only an equal value is
        // dropped.
        if (std::abs(value - currentValue_) <= std::numeric_limits<float>::denorm_min())
            return;
        currentValue_ = value;
        notify(onSliderChanged, value);
    });
    // The range comes first, because setSliderValue reads the maximum to work out the fill.
    setMinMax(0, 1);
    SliderElement::setSliderValue(0, false);
}

void SliderElement::setMinMax(float min, float max) {
    setProperty(BinderProperty::min, min);
    setProperty(BinderProperty::max, max);
}

void SliderElement::setSliderValue(float value, bool useCallback) {
    const Pins alive = pin();
    // With the callback wanted, the old value stays, so that the echo differs from it and reaches
    // the handler.
    if (!useCallback)
        currentValue_ = value;
    setProperty(BinderProperty::value, value);
    // A value of 30 with a maximum of 40 fills 0.75. Without a positive maximum the last fill
    // stays.
    if (const float max = getProperty(BinderProperty::max, 0.0f); max > 0)
        setProperty(BinderProperty::fillPercent, value / max);
}

ValueInputElement::ValueInputElement() {
    setCallback(BinderProperty::inputCallback, [this](const std::string& text) { setCurrentValue(text); });
}

ValueInputElement::ValueInputElement(const std::string& defaultText) : ValueInputElement() {
    ValueInputElement::setValue(defaultText);
}

void ValueInputElement::setValue(const std::string& text) {
    // Handlers run during this call and may drop the element, which is still needed for the write
    // below.
    const Pins alive = pin();
    setCurrentValue(text);
    setProperty(BinderProperty::inputValue, text);
}

void ValueInputElement::setCharacterLimit(int limit) {
    setProperty(BinderProperty::characterLimit, limit);
}

void ValueInputElement::setCurrentValue(const std::string& text) {
    if (currentValue_ == text)
        return;
    currentValue_ = text;
    onValueChange.dispatch(text);
}

DropdownElement::DropdownElement() {
    setCallback(BinderProperty::popupListIndexCallback, [this](int index) {
        // The exchange stores the new index and returns the old one, so choosing the same option
        // again stays silent.
        if (std::exchange(currentValue_, index) != index)
            notify(onOptionChange, index);
    });
}

void DropdownElement::setValue(int index) {
    currentValue_ = index;
    setProperty(BinderProperty::popupListIndex, index);
}

void DropdownElement::setOptions(std::vector<std::string> options) {
    setProperty(BinderProperty::popupListOptions, std::move(options));
}

}  // namespace ZuStage
