#pragma once

#include "zustage/ui/core/UIElement.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace ZuStage {

/// Shows an amount within a range: as "fillPercent", and as "current" and "max" counted from the minimum.
class SimpleBar : public UIElement {
public:
    SimpleBar();
    SimpleBar(std::int64_t min, std::int64_t max);
    SimpleBar(std::int64_t min, std::int64_t max, bool full, bool invert = false);

    std::int64_t current() const { return current_; }
    std::int64_t min() const { return min_; }
    std::int64_t max() const { return max_; }
    std::int64_t currentRelative() const;
    float fillPercent() const;

    /// Keeps the amount, and how it was set.
    virtual void updateMinMax(std::int64_t min, std::int64_t max);
    /// The fill always stays between 0 and 1; the amount stays in the range only if it is `capped`.
    void setCurrent(std::int64_t amount, bool capped = false, bool invert = false);
    void setFull(bool invert = false) { setCurrent(max_, true, invert); }

protected:
    void setFillPercent(float fill);
    float calculatePercentage(std::int64_t amount) const;

private:
    std::int64_t min_ = 0;
    std::int64_t max_ = 0;
    std::int64_t current_ = 0;
    bool capped_ = false;
    bool invert_ = false;
};

/// A bar with a second one, under "preview", that shows what an action would reach.
class PreviewBar : public SimpleBar {
public:
    /// The signed difference as a text, empty if there is none.
    static constexpr std::string_view changePreviewProperty = "changePreview";

    PreviewBar() = default;
    PreviewBar(std::int64_t min, std::int64_t max);

    void updateMinMax(std::int64_t min, std::int64_t max) override;
    void preview(std::int64_t amount);
    void setPreviewEnable(bool enabled) { previewBar.setEnabled(enabled); }

private:
    SimpleBar& previewBar = attach<SimpleBar>("preview");
};

/// A bar whose number rolls from one value to another. It is hidden until it starts.
class RollingBar : public SimpleBar {
public:
    RollingBar();
    RollingBar(float start, float end);

    float startValue() const { return getProperty(BinderProperty::startValue, 0.0f); }
    void setStartValue(float value) { setProperty(BinderProperty::startValue, value); }
    float endValue() const { return getProperty(BinderProperty::endValue, 0.0f); }
    void setEndValue(float value) { setProperty(BinderProperty::endValue, value); }
    float duration() const { return getProperty(BinderProperty::counterDuration, 0.0f); }
    void setDuration(float seconds) { setProperty(BinderProperty::counterDuration, seconds); }

    void start() { setEnabled(true); }
};

/// A bar whose fill moves towards a target.
class TweenedBar : public UIElement {
public:
    TweenedBar() = default;
    TweenedBar(std::int64_t min, std::int64_t max) { updateMinMax(min, max); }

    void updateMinMax(std::int64_t min, std::int64_t max);
    void setCurrent(std::int64_t from, std::int64_t to);
    void setTarget(std::int64_t to);
    void setFillRate(float rate);
    /// Not clamped. An empty range is a full bar.
    float calculatePercentage(std::int64_t amount) const;

    void setFillFinishCallback(Action callback);
    void setFillUpdateCallBack(std::function<void(float fill)> callback);

private:
    std::int64_t min_ = 0;
    std::int64_t max_ = 0;
};

}  // namespace ZuStage
