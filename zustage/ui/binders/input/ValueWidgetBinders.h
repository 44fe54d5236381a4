#pragma once

#include "platform/canvas/widgets/Slider.h"
#include "platform/canvas/widgets/Toggle.h"
#include "zustage/ui/binders/input/WidgetSelectableBinder.h"

namespace ZuStage {

/// Sets a toggle to "value", and reports its state to "toggle" at the start and at every change.
class WidgetToggleBinder : public WidgetSelectableBinder {
protected:
    void monitorProperties() override;
    void unmonitorAllProperties() override;

private:
    void changeValue(bool on);

    Platform::Handle<Platform::Toggle> myToggle;
    bool canChangeValue = false;

    ZuEngine::Registration changes;

    DESCRIBE_FIELDS(WidgetToggleBinder, (WidgetSelectableBinder), myToggle, canChangeValue)
};

/// Sets a slider to "min", "max" and "value", and reports its value to "sliderCallback" at the start and at every
/// change.
class WidgetSliderBinder : public WidgetSelectableBinder {
protected:
    void monitorProperties() override;
    void unmonitorAllProperties() override;

private:
    void forward(std::string_view property, void (Platform::Slider::*setter)(float));

    Platform::Handle<Platform::Slider> mySlider;
    bool canChangeMinMax = false;
    bool canChangeCurrent = false;

    ZuEngine::Registration changes;

    DESCRIBE_FIELDS(WidgetSliderBinder, (WidgetSelectableBinder), mySlider, canChangeMinMax, canChangeCurrent)
};

}  // namespace ZuStage
