/*
 * Keeps a toggle or a slider in step with bound properties in both directions. Incoming values are
 * monitored only where the matching flag allows it, and reach the widget through its setter.
 * Outgoing changes are dispatched for as long as the registration in the shared pattern of a
 * changes field is held, from monitorProperties to unmonitorAllProperties.
 */
#include "zustage/ui/binders/input/ValueWidgetBinders.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetToggleBinder);
REGISTER_COMPONENT(WidgetSliderBinder);

void WidgetToggleBinder::monitorProperties() {
    WidgetSelectableBinder::monitorProperties();
    if (canChangeValue)
        monitorProperty(BinderProperty::value, &WidgetToggleBinder::changeValue);
    if (const Toggle* toggle = resolve(myToggle)) {
        // The same function serves later changes and the first report, so the element learns the
        // present state without waiting for a change.
        const auto report = [this](bool on) { dispatch(BinderProperty::toggle, on); };
        changes = toggle->onValueChanged().register_(report);
        report(toggle->isOn());
    }
}

void WidgetToggleBinder::unmonitorAllProperties() {
    WidgetSelectableBinder::unmonitorAllProperties();
    changes = nullptr;
}

void WidgetToggleBinder::changeValue(bool on) {
    if (Toggle* toggle = require(myToggle, "Toggle"))
        toggle->setIsOn(on);
}

void WidgetSliderBinder::monitorProperties() {
    WidgetSelectableBinder::monitorProperties();
    if (canChangeMinMax) {
        forward(BinderProperty::min, &Slider::setMinValue);
        forward(BinderProperty::max, &Slider::setMaxValue);
    }
    if (canChangeCurrent)
        forward(BinderProperty::value, &Slider::setValue);
    if (const Slider* slider = resolve(mySlider)) {
        const auto report = [this](float value) { dispatch(BinderProperty::sliderCallback, value); };
        changes = slider->onValueChanged().register_(report);
        report(slider->value());
    }
}

void WidgetSliderBinder::unmonitorAllProperties() {
    WidgetSelectableBinder::unmonitorAllProperties();
    changes = nullptr;
}

// The setter is captured by value, but the slider is looked up again for each value that arrives.
// With setMinValue as setter, a "min" of 2 ends in slider.setMinValue(2).
void WidgetSliderBinder::forward(std::string_view property, void (Slider::*setter)(float)) {
    monitorProperty(property, [this, setter](float value) {
        if (Slider* slider = require(mySlider, "Slider"))
            (slider->*setter)(value);
    });
}

}  // namespace ZuStage
