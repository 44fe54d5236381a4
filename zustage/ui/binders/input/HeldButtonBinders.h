#pragma once

#include "zustage/ui/binders/input/WidgetButtonBinder.h"

#include <optional>

namespace ZuStage {

// Times are game seconds, which stand still while the time scale is 0.

/// Acts at the press, and again and again while the pointer or the submit key is held.
class WidgetButtonHoldBinder : public WidgetButtonBinder {
public:
    bool isHolding() const;

    void onPointerDown(Platform::PointerEvent& event) override;
    void onPointerUp(Platform::PointerEvent&) override { pointerDown.reset(); }
    void onPointerClick(Platform::PointerEvent&) override {}
    void onSubmit() override;
    void onDeselect() override;

protected:
    /// A hidden button never hears of the release.
    void onDisable() override { letGo(); }
    virtual bool mayRepeat() const { return true; }

private:
    void onUpdate() override;
    void letGo();

    float repeatDelay = 0.3f;

    double lastActionTime = 0;
    std::optional<Platform::PointerEvent> pointerDown;  // the press that is being held
    bool submitDown = false;

    DESCRIBE_FIELDS(WidgetButtonHoldBinder, (WidgetButtonBinder), repeatDelay)
};

/// Acts at the press, but begins to repeat only after `longPressTime`.
class WidgetButtonLongPressHoldBinder : public WidgetButtonHoldBinder {
public:
    void onPointerDown(Platform::PointerEvent& event) override;

private:
    bool mayRepeat() const override;

    float longPressTime = 1;

    double lastPointerDownTime = 0;

    DESCRIBE_FIELDS(WidgetButtonLongPressHoldBinder, (WidgetButtonHoldBinder), longPressTime)
};

/// Reports a press that lasts beyond `longPressTime` once, in place of the click.
class WidgetButtonLongPressBinder : public WidgetButtonBinder {
public:
    bool isLongPress() const;

    void onPointerDown(Platform::PointerEvent& event) override;
    void onPointerUp(Platform::PointerEvent& event) override;
    void onPointerClick(Platform::PointerEvent& event) override;

protected:
    /// A hidden button never hears of the release.
    void onDisable() override { isPressing = false; }

private:
    void onUpdate() override;

    float longPressTime = 1;

    bool isPressing = false;
    std::optional<double> pointerDownTime;  // of the latest press
    Platform::PointerButton pressedButton = Platform::PointerButton::Left;

    DESCRIBE_FIELDS(WidgetButtonLongPressBinder, (WidgetButtonBinder), longPressTime)
};

}  // namespace ZuStage
