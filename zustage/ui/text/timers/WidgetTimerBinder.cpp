/*
 * Turns a countdown's remaining seconds into text, with subclasses choosing the clock through
 * currentTime. Each setValue writes the text through showText, then dispatches the seconds to the
 * binder's callback. The synchronised variant also holds back updates until server time exists.
 */
#include "zustage/ui/text/timers/WidgetTimerBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

REGISTER_COMPONENT(WidgetTimerBinder);
REGISTER_COMPONENT(WidgetScaledTimerBinder);
REGISTER_COMPONENT(RealTimeTimerBinder);
REGISTER_COMPONENT(WidgetSynchronizedTimeTimerBinder);

// Trimming only tests for blank text; a prefix such as "Ends in " keeps its trailing space.
void WidgetTimerBinder::onChangedTimerFormatter(const std::string& text) {
    if (timerFormat == TimerFormat::Custom)
        textTemplate = TimerFormatter::parse(text);
    else
        prefix = keepText && myText && !trimmed(myText->text()).empty() ? myText->text() : std::string();
}

void WidgetTimerBinder::onStart() {
    // The initial text must be read before showText overwrites it, as it holds the pattern or
    // prefix.
    if (myText)
        onChangedTimerFormatter(myText->text());
    else if (!suppressOutput)
        logMissing("Text");
    TimerBase::onStart();
}

void WidgetTimerBinder::monitorProperties() {
    TimerBase::monitorProperties();
    if (timerFormat == TimerFormat::Binder)
        monitorProperty(BinderProperty::timeFormatter,
                        [this](const std::string& pattern) { textTemplate = TimerFormatter::parse(pattern); });
}

void WidgetTimerBinder::setValue(double remainingSeconds) {
    showText(remainingSeconds);
    dispatch(BinderProperty::timeChangeCallback, static_cast<float>(remainingSeconds));
}

void WidgetTimerBinder::showText(double remainingSeconds) {
    if (myText && !suppressOutput) {
        // Saturating pins a duration too long for 64-bit ticks to the limit, where a plain cast
        // would be undefined.
        const auto span = TimeSpan::fromTicks(saturateTo<std::int64_t>(remainingSeconds * TimeSpan::ticksPerSecond));
        output = prefix;
        TimerFormatter::formatNonAlloc(output, span, timerFormat, textTemplate ? &*textTemplate : nullptr);
        myText->setText(output);
    }
}

double WidgetScaledTimerBinder::currentTime() const {
    return Time::time();
}

void RealTimeTimerBinder::onCreate() {
    WidgetTimerBinder::onCreate();
    epoch = Clock::utcNow();
}

double RealTimeTimerBinder::currentTime() const {
    return (Clock::utcNow() - epoch).totalSeconds();
}

void WidgetSynchronizedTimeTimerBinder::onStart() {
    WidgetTimerBinder::onStart();
    reg = SynchronizedTime::registerOnSynchronize([this] { onSynchronizedTime(); });
}

void WidgetSynchronizedTimeTimerBinder::onUpdate() {
    if (counting())
        WidgetTimerBinder::onUpdate();
}

bool WidgetSynchronizedTimeTimerBinder::counting() const {
    return SynchronizedTime::initialized();
}

void WidgetSynchronizedTimeTimerBinder::onDestroy() {
    reg = {};
    WidgetTimerBinder::onDestroy();
}

double WidgetSynchronizedTimeTimerBinder::currentTime() const {
    // Stays at 0 until the first synchronisation sets the epoch.
    return epoch ? SynchronizedTime::timeSince(*epoch).totalSeconds() : 0;
}

void WidgetSynchronizedTimeTimerBinder::updatePassiveTimer() {
    // Without server time the hiding is noted in device time, and onSynchronizedTime accounts for
    // it later.
    if (runsHidden() && !SynchronizedTime::initialized())
        passiveTimerTimestamp = Clock::utcNow();
    else
        TimerBase::updatePassiveTimer();
}

void WidgetSynchronizedTimeTimerBinder::onSynchronizedTime() {
    // Later synchronisations keep the first epoch, so currentTime does not restart from 0.
    if (!epoch)
        epoch = SynchronizedTime::now();
    TimerBase::onEnable();
    TimerBase::updatePassiveTimer();
    // Moves disableTime back by the seconds spent hidden before synchronisation: hidden at device
    // second 12 and synchronised at 20, it drops by 8. The exchange clears the timestamp, so the
    // next synchronisation cannot subtract it again.
    if (const auto hiddenAt = std::exchange(passiveTimerTimestamp, std::nullopt); hiddenAt && disableTime)
        *disableTime -= (Clock::utcNow() - *hiddenAt).totalSeconds();
}

}  // namespace ZuStage
