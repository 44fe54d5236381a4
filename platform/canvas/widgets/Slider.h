#pragma once

#include "platform/canvas/widgets/TrackWidget.h"

namespace Platform {

/// Picks a number between two limits. Its fill is stretched up to the value or, if that is a filled image, filled.
class Slider : public TrackWidget {
public:
    float value() const { return value_; }
    /// Kept within the limits, also when those change.
    void setValue(float value);
    float normalizedValue() const;

    float minValue() const { return minValue_; }
    void setMinValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    void setWholeNumbers(bool whole);

    void setFillRect(RectTransform* fill);

protected:
    void moveTo(float share) override { setValue(std::lerp(minValue_, maxValue_, share)); }
    void showValue() override;
    void onCreate() override;

private:
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Handle<RectTransform> fillRect_;

    DESCRIBE_FIELDS(Slider, (TrackWidget), value_, minValue_, maxValue_, wholeNumbers_, fillRect_)
};

}  // namespace Platform
