#pragma once

#include "zuengine/events/Registration.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/ui/text/IZuText.h"
#include "zustage/ui/text/timers/TimerBase.h"
#include "zustage/ui/text/timers/TimerFormatter.h"

#include <optional>
#include <string>

namespace ZuStage {

/// Shows a countdown as text. The text that its text component starts with is the pattern of the Custom format, or,
/// with `keepText`, a prefix to any other.
class WidgetTimerBinder : public TimerBase {
public:
    void onChangedTimerFormatter(const std::string& text);
    void changeTemplate(const std::string& text) { onChangedTimerFormatter(text); }

protected:
    void onCreate() override { resolve(myText); }
    void onStart() override;
    void monitorProperties() override;
    void setValue(double remainingSeconds) override;
    void showText(double remainingSeconds) override;

private:
    Platform::Handle<IZuText> myText;
    TimerFormat timerFormat = TimerFormat::SecondsFull;
    bool suppressOutput = false;
    bool keepText = false;

    std::string prefix;
    std::optional<TimerPattern> textTemplate;
    std::string output;  // kept for its capacity

    DESCRIBE_FIELDS(WidgetTimerBinder, (WidgetBinder), myText, timerFormat, suppressOutput, keepText)
};

/// Counts game time, which follows the time scale.
class WidgetScaledTimerBinder : public WidgetTimerBinder {
protected:
    double currentTime() const override;
};

/// Counts on the device's clock, so also while the game is minimised.
class RealTimeTimerBinder : public WidgetTimerBinder {
protected:
    void onCreate() override;
    double currentTime() const override;

private:
    ZuEngine::DateTime epoch;
};

/// Counts on the server's clock, and stands still while that is being synchronised.
class WidgetSynchronizedTimeTimerBinder : public WidgetTimerBinder {
protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    double currentTime() const override;
    void updatePassiveTimer() override;
    bool counting() const override;

private:
    void onSynchronizedTime();

    std::optional<ZuEngine::DateTime> epoch;
    std::optional<ZuEngine::DateTime> passiveTimerTimestamp;  // device time: hidden while there was no server time
    ZuEngine::Registration reg;
};

}  // namespace ZuStage
