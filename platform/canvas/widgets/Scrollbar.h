#pragma once

#include "platform/canvas/widgets/TrackWidget.h"

namespace Platform {

/// Shows, and lets the player move, the part of a scroll view's content that is in sight.
class Scrollbar : public TrackWidget {
public:
    /// From 0 to 1.
    float value() const { return value_; }
    void setValue(float value);

    /// The share of the content that is in sight.
    float size() const { return size_; }
    void setSize(float size);

protected:
    void moveTo(float share) override { setValue(share); }
    void showValue() override;
    /// Never so small that it cannot be grasped.
    float handleSpan() const override { return std::max(size_, 0.06f); }

private:
    float value_ = 0;
    float size_ = 0.2f;

    DESCRIBE_FIELDS(Scrollbar, (TrackWidget), value_, size_)
};

}  // namespace Platform
