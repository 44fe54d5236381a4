/*
 * Checks how remaining time is turned into text, then how binders in small UI templates show a
 * running countdown. The binder tests share one path: start a timer, build a view over it, let
 * simulated frames pass and read the text or fill back. Hiding the root node and showing it again
 * makes up the time a binder spends off screen.
 */
#include "TextFixture.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/text/timers/TimerFormatter.h"

using namespace Platform;
using namespace Testing;
using namespace ZuEngine;
using namespace ZuStage;

using Timer = TextFixture;

TEST_F(Timer, Formats) {
    using enum TimerFormat;
    // The whole-second format cuts, so 59.99 gives 59, while one decimal rounds it to 60.0. In a
    // pattern a backslash makes the next character literal, and a lone one at the end prints
    // nothing: 93600 s is 26 hours, hence "1d 02H".
    const std::tuple<double, TimerFormat, std::string, std::string> cases[] = {
        {59.99, SecondsFull, "", "59"},
        {59.99, SecondsFrac1, "", "60.0"},
        {1.5, SecondsFrac2Localized, "", "1.50s"},
        {3725, Custom, "HH:MM:SS", "01:02:05"},
        {93600, Custom, "D\\d HH\\H\\", "1d 02H"},
        {7140, Custom, "HHHH DD", "21 00"},
        {7207, Largest3DayHourMinSec, "", "2h 0m 7s"},
        {86700, Largest2DayHourMin, "", "1d 0h "},
        {40, Largest2DayHourMin, "", "0m "}};
    for (const auto& [seconds, format, written, shown] : cases) {
        const TimerPattern pattern = TimerFormatter::parse(written);
        EXPECT_EQ(TimerFormatter::format(TimeSpan::fromSeconds(seconds), format, &pattern), shown);
    }
    // Custom has nothing to go by without a pattern, so leaving that argument out must throw.
    EXPECT_THROW(TimerFormatter::format({}, Custom), NotSupportedException);
}

TEST_F(Timer, CountsHiddenTimeButNotPausedTimeAndFollowsTheLanguage) {
    CountdownTimer timer;
    int timesUp = 0;
    timer.setTimeUpCallback([&] { ++timesUp; });
    timer.start(100.5);
    const BoundTemplate view(timer, R"(<node>
        <node name="clock">
            <ZuText isLocalized="true" localizationKey="clock"/><WidgetTimerBinder timerFormat="Custom"/>
        </node>
        <node name="units">
            <ZuText text="in "/><WidgetTimerBinder timerFormat="SecondsFullLocalized" keepText="true"/>
        </node>
        <node name="fill"><Image/><WidgetTimerImageFillBinder invert="true"/></node>
    </node>)");
    EXPECT_EQ(textOf(view, "clock"), "1:40");

    // The 5 s of the pause must not count but the 25 hidden seconds must: 100.5 - 25 leaves about
    // 75.5, shown as 75. The inverted fill is the share gone by, 25 / 100.5, or about 0.25. The
    // extra half second keeps a single frame from tipping the text to 74.
    timer.pause();
    FrameLoop::runFor(5);
    timer.start();
    view.root().setActive(false);
    FrameLoop::runFor(25);
    view.root().setActive(true);
    speak("German");
    FrameLoop::runFrame();
    EXPECT_EQ(textOf(view, "clock"), "1 Min");
    EXPECT_EQ(textOf(view, "units"), "in 75Sek");
    EXPECT_NEAR(view.get<Image>("fill").fillAmount(), 0.25, 0.01);

    FrameLoop::runFor(80);
    EXPECT_EQ(timesUp, 3);  // once from each binder
}

TEST_F(Timer, OnTheServersClockLosesNoHiddenTime) {
    SynchronizedTime::setInitialized(false);  // as an attempt to synchronise begins, whatever a test before this ended
    const DateTime start = Clock::utcNow();
    // Ties the clock to frame time, so that runFor moves both together.
    Clock::setSource([start] { return start + TimeSpan::fromSeconds(Time::unscaledTime()); });
    CountdownTimer timer;
    timer.start(100.5);
    const BoundTemplate view(timer, "<node><ZuText/><WidgetSynchronizedTimeTimerBinder/></node>");
    FrameLoop::runFor(7);
    EXPECT_EQ(textOf(view), "");

    view.root().setActive(false);
    // Synchronising twice while hidden must neither drop nor double any time. The expected 70 is
    // 100.5 less the three hidden spans of 10 s; the 7 s before them, when nothing was shown, are
    // not taken off.
    for (int round = 0; round < 2; ++round) {
        FrameLoop::runFor(10);
        SynchronizedTime::synchronize(Clock::utcNow());
    }
    FrameLoop::runFor(10);
    view.root().setActive(true);
    FrameLoop::runFrame();
    EXPECT_EQ(textOf(view), "70");
}

TEST_F(Timer, ShowsANewCountdownAtOnceAndKeepsItsPrefix) {
    CountdownTimer timer;
    const BoundTemplate view(timer, R"(<node>
        <node name="clock"><ZuText text="in "/><WidgetTimerBinder keepText="true"/></node>
    </node>)");
    EXPECT_EQ(textOf(view, "clock"), "in ");

    // Started, or brought into view, it shows its time before the next frame is drawn.
    timer.start(40);
    // No frame runs between start and this line, so the text has to change within the call itself.
    EXPECT_EQ(textOf(view, "clock"), "in 40");
    view.root().setActive(false);
    timer.start(25);
    view.root().setActive(true);
    EXPECT_EQ(textOf(view, "clock"), "in 25");
}
