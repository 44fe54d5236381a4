/*
 * Pins down when scheduled callbacks run on each time base: scaled, unscaled, late and fixed frame
 * time, a clock of its own, synchronised time, and time without input. Callbacks made by note()
 * append their name to one shared list, and runFor() steps frames and takes that list away, so an
 * expectation covers just its own stretch. Schedulers and clocks outlive a test, so the tests
 * first bring the state they rely on to a known point.
 */
#include "platform/device/Input.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/scheduler/IdleScheduler.h"
#include "zustage/concurrent/time/GameClock.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> ran;

std::function<void()> note(std::string name) {
    return [name] { ran.push_back(name); };
}

std::vector<std::string> runFor(double seconds) {
    FrameLoop::runFor(seconds);
    return std::exchange(ran, {});
}

// The frame after the posts lets the key events arrive, which ends the current idle period and
// begins another.
void touch() {
    Input::post(InputEvent::keyDown(Key::Space));
    Input::post(InputEvent::keyUp(Key::Space));
    FrameLoop::runFrame();
}

// Device time then stands still at this moment, however many frames run, until the next call.
void setDeviceTime(DateTime moment) {
    Clock::setSource([moment] { return moment; });
}

/// Each test meets the shared idle scheduler with no task and at the start of an idle period, as the tasks that a
/// test adds stay for every later period, and leaves it with none.
class IdleSchedulerTest : public testing::Test {
protected:
    IdleSchedulerTest() {
        IdleScheduler::Shared().clear();
        touch();
    }
    // Callbacks added by the tests capture locals by reference, so they must not stay in the
    // shared scheduler once the test body has ended.
    ~IdleSchedulerTest() override { IdleScheduler::Shared().clear(); }
};

}  // namespace

TEST(Schedulers, EachFollowsItsOwnTimeBase) {
    ScaledStageClock& fast = TimeManager::instance().getClock("fast");
    fast.setTimeScale(4);
    auto& clocked = SchedulerFactory::makeScheduler<GameClockScheduler>();
    clocked.setClock(&fast);
    clocked.addTask(1, note("clock"));
    FrameTimeScheduler::Shared().addTask(1, note("frame"));
    LateFrameScheduler::Shared().addTask(1, note("late"));
    PhysicsTimeScheduler::Shared().addTask(0.5, note("fixed"));
    UnscaledFrameTimeScheduler::Shared().addTask(1, note("unscaled"));
    NextFrame::execute(note("next"));

    // With stage time stopped, two seconds bring only the frame-counted "next" and the unscaled
    // task; even the fourfold clock stands still. After the reset that clock reaches 1 in a
    // quarter of a second, ahead of "fixed" at 0.5 and the two tasks at 1.
    StageClock::instance().setTimeScale(0);
    EXPECT_THAT(runFor(2), ElementsAre("next", "unscaled"));
    StageClock::instance().reset();
    EXPECT_THAT(runFor(2), ElementsAre("clock", "fixed", "frame", "late"));
}

TEST(SynchronizedTime, TasksWaitForASuccessfulSynchronisationButListenersDoNot) {
    SynchronizedTime::setInitialized(false);  // as an attempt to synchronise begins, whatever a test before this ended
    const DateTime noon(2026, 3, 2, 12);
    setDeviceTime(noon);
    SynchronizedScheduler::Shared().addTask(noon.addSeconds(60), note("task"));
    const Registration once = SynchronizedTime::registerOnSynchronizeOnce(note("once"));
    const Registration always = SynchronizedTime::registerOnSynchronize(note("always"));

    setDeviceTime(noon.addDays(1));
    // The device is now a day past the task's time, but without a successful synchronisation only
    // the listeners hear of it.
    SynchronizedTime::setInitialized(true);
    EXPECT_THAT(runFor(0.1), ElementsAre("once", "always"));

    // Noon is now tied to a device clock that is a day ahead, so 60 more device seconds make
    // 12:01, when the task is due.
    SynchronizedTime::synchronize(noon);
    EXPECT_THAT(runFor(0.1), ElementsAre("always"));
    setDeviceTime(noon.addDays(1).addSeconds(60));
    EXPECT_THAT(runFor(0.1), ElementsAre("task"));
}

TEST(SynchronizedTime, TheNextDayIsNeverToday) {
    setDeviceTime(DateTime(2022, 1, 31, 5));         // a Monday
    SynchronizedTime::synchronize(Clock::utcNow());  // the server agrees, whatever a test before synchronised to
    // Nine o'clock today is still ahead of 05:00, yet a request for today's weekday gives the date
    // a week later.
    EXPECT_EQ(SynchronizedTime::getNextDayOfWeek(1, 9, 0, 0), DateTime(2022, 2, 7, 9));
    EXPECT_EQ(SynchronizedTime::getNextDayOfWeek(2, 0, 0, 0), DateTime(2022, 2, 1));
    EXPECT_EQ(SynchronizedTime::getNextDayOfMonth(1, 0, 0, 0), DateTime(2022, 2, 1));
    // Today is the 31st, so the search moves on to February, whose 28 days turn day 31 into 3
    // March.
    EXPECT_EQ(SynchronizedTime::getNextDayOfMonth(31, 0, 0, 0), DateTime(2022, 3, 3));
}

TEST_F(IdleSchedulerTest, TasksRunOnceInEveryLongEnoughIdlePeriod) {
    IdleScheduler& idle = IdleScheduler::Shared();
    float lastPeriod = 0;
    idle.addTask(2, note("dim"), [&](float seconds) { lastPeriod = seconds; });
    TaskCancelAction pulse = idle.addRepeatingTask(1.5f, 2, note("pulse"));

    EXPECT_THAT(runFor(1), IsEmpty());
    touch();
    // The callback is given the length of the period that the touch ended, even though "dim" at 2
    // seconds did not come due in it.
    EXPECT_NEAR(lastPeriod, 1, 0.01);
    // "pulse" is due at 1.5 seconds, "dim" at 2, and "pulse" again before the four seconds are
    // over.
    EXPECT_THAT(runFor(4), ElementsAre("pulse", "dim", "pulse"));
    touch();
    pulse.dispatch();
    EXPECT_THAT(runFor(4), ElementsAre("dim"));
}

TEST_F(IdleSchedulerTest, OverdueTasksRunOnceWhereverTheyAreInserted) {
    IdleScheduler& idle = IdleScheduler::Shared();
    idle.addTask(1, [&] {
        ran.push_back("outer");
        // Already overdue when added, since one second has passed and it asks for half of one; it
        // still runs, and just once.
        idle.addTask(0.5f, note("inner"));
    });
    idle.addTask(9, note("far"));
    EXPECT_THAT(runFor(3), ElementsAre("outer", "inner"));

    // Three idle seconds have passed, so these three are all overdue. They run by their times, 0.1
    // before 2 before 2.5, not in the order of adding, while "far" at 9 keeps waiting.
    idle.addTask(2, note("at the pointer"));
    idle.addTask(2.5f, note("beyond it"));
    idle.addTask(0.1f, note("behind it"));
    EXPECT_THAT(runFor(1), ElementsAre("behind it", "at the pointer", "beyond it"));
}

TEST_F(IdleSchedulerTest, ACallbackMayClearIt) {
    IdleScheduler& idle = IdleScheduler::Shared();
    idle.addTask(1, [&] {
        // This also drops the repeating task due at the same second. The lambda goes on to use its
        // captured reference, so the scheduler has to keep a running callback alive through
        // clear().
        idle.clear();
        idle.addTask(1.5f, note("fresh"));
    });
    idle.addRepeatingTask(1, 1, note("dropped"));
    EXPECT_THAT(runFor(3), ElementsAre("fresh"));
}
