#pragma once

#include "platform/canvas/layout/LayoutComponent.h"

#include <optional>

namespace Platform {

/// Keeps the rectangle's width divided by its height at a given ratio.
class AspectFitter : public LayoutComponent, public ILayoutElement, public ILayoutController {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

    Mode mode() const { return mode_; }
    void setMode(Mode mode) { change(mode_, mode); }
    float aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(float ratio) { change(aspectRatio_, ratio); }

    /// Fits as soon as it is measured too, so that a group above makes room for the new size.
    void calculateLayoutInput(Axis axis) override { setLayout(axis); }
    LayoutSizes layoutSizes(Axis axis) const override;
    void setLayout(Axis axis) override;

private:
    /// The size that follows from the other axis, if this one is led by it.
    std::optional<float> ledSize(Axis axis) const;
    float usableRatio() const;
    void fitParent();

    Mode mode_ = Mode::None;
    float aspectRatio_ = 1;

    DESCRIBE_FIELDS(AspectFitter, (LayoutComponent), mode_, aspectRatio_)
};

}  // namespace Platform
