/*
 * Checks a scheduler whose clock moves only when it is told to. The fixture's run() tasks append a
 * letter to ran, and step() advances the time, then returns and empties that string, so each
 * expectation covers one step. Handles returned on adding a task cancel it later, from outside or
 * from within a running task.
 */
#include "zuengine/concurrent/Scheduler.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

struct SchedulerTest : testing::Test {
    std::function<void()> run(char name) {
        return [this, name] { ran += name; };
    }

    std::string step(int time) {
        scheduler->progressTime(time);
        return std::exchange(ran, "");
    }

    static int tenLater(int time) { return time + 10; }

    std::string ran;
    std::unique_ptr<Scheduler<int>> scheduler = std::make_unique<Scheduler<int>>();
};

TEST_F(SchedulerTest, RunsWhatIsDueInOrderIncludingTasksAddedOnTheWay) {
    TaskCancelAction cancelled = scheduler->addTask(4, run('x'));
    scheduler->addTask(6, run('d'));
    scheduler->addTask(5, run('c'));
    scheduler->addTask(3, nullptr);
    scheduler->addTask(1, [&] {
        ran += 'a';
        scheduler->addTask(2, run('b'));
        cancelled.dispatch();
    });
    // Task a at time 1 adds b for time 2, which still falls within this step, and cancels x before
    // its turn at 4. The null task at 3 is skipped, and d waits for time 6.
    EXPECT_EQ(step(5), "abc");

    scheduler->setPaused(true);
    EXPECT_EQ(step(9), "");
    scheduler->setPaused(false);
    EXPECT_EQ(step(9), "d");
}

TEST_F(SchedulerTest, AStaleHandleCancelsNothing) {
    TaskCancelAction done = scheduler->addTask(1, run('a'));
    EXPECT_EQ(step(1), "a");
    TaskCancelAction dropped = scheduler->addTask(2, run('x'));
    scheduler->clear();
    TaskCancelAction orphan = scheduler->addTask(2, run('b'));
    // Neither old handle may hit the task added since, whose b must still run; the last one must
    // also tolerate a scheduler that no longer exists.
    done.dispatch();
    dropped.dispatch();
    EXPECT_EQ(step(2), "b");
    scheduler.reset();
    orphan.dispatch();
}

TEST_F(SchedulerTest, ARepetitionCountsFromTheStepAndMayCancelItself) {
    TaskCancelAction handle;
    handle = scheduler->addRepeatingTask(
        10,
        [&, runs = 0]() mutable {
            if (++runs == 2)
                handle.dispatch();
            ran += 'r';
        },
        tenLater);
    EXPECT_EQ(step(13), "r");
    // The next run is counted from the step that ran the task, 13 + 10 = 23, not from the due time
    // of 10.
    EXPECT_EQ(step(22), "");
    EXPECT_EQ(step(23), "r");
    EXPECT_EQ(step(99), "");
}

TEST_F(SchedulerTest, ARepetitionThatDoesNotAdvanceRunsOnceAStep) {
    // The next time equals the current one, so the task is due again at once; it must wait for the
    // next step or this one would never end.
    TaskCancelAction handle = scheduler->addRepeatingTask(1, run('r'), std::identity());
    scheduler->addTask(2, run('a'));
    EXPECT_EQ(step(3), "ra");
    EXPECT_EQ(step(3), "r");
    handle.dispatch();
    EXPECT_EQ(step(4), "");
}

TEST_F(SchedulerTest, AThrowingTaskEndsTheStepAndItsRepetition) {
    scheduler->addRepeatingTask(
        1, [] { throw FormatException(); }, tenLater);
    scheduler->addTask(2, run('a'));
    EXPECT_THROW(step(5), FormatException);
    // Task a was left in place by the failed step, while the throwing repetition was not queued
    // again, or this step would throw too.
    EXPECT_EQ(step(99), "a");
}

TEST_F(SchedulerTest, CancellingOrDestroyingReleasesTheCallbacks) {
    const auto captured = std::make_shared<int>();
    TaskCancelAction cancelled = scheduler->addRepeatingTask(
        1, [captured] {}, tenLater);
    // Cancelling through a copy frees the callback although the original handle is still held.
    TaskCancelAction{cancelled}.dispatch();
    EXPECT_EQ(captured.use_count(), 1);

    // The running callback destroys its own scheduler, so the step must stop without touching the
    // task due at 2.
    const TaskCancelAction kept = scheduler->addRepeatingTask(
        1, [&, captured] { scheduler.reset(); }, tenLater);
    scheduler->addTask(2, run('x'));
    EXPECT_EQ(step(5), "");
    EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace ZuEngine
