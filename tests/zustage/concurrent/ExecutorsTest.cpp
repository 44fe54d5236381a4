/*
 * Checks that work handed to executors comes back on the main thread, in order and frame by frame.
 * The main-thread tests create the executor, queue work and step FrameLoop by hand, so an
 * expectation between two frames shows what one drain did. Retried routines and wrapped operations
 * are driven by frames in the same way. A LogCapture tells which failures were reported as well as
 * kept in their future.
 */
#include "platform/device/BackgroundWork.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "tests/support/LogCapture.h"
#include "zuengine/concurrent/FutureRetryHelper.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/executor/AsyncOperationExtension.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/concurrent/executor/ThreadUtil.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// An operation that the test finishes by hand: setting `done` is noticed in the next frame, while
// the progress stays at a quarter.
struct Load : AsyncOperation {
    bool isDone() const override { return done; }
    float progress() const override { return 0.25f; }

    bool done = false;
};

/// Notes each start in whole seconds of game time since `begun`.
Routine succeedThirdTime(RetrySupport& support, std::vector<long>& startTimes, double begun) {
    // Rounding absorbs the part of a frame by which a start may lag.
    startTimes.push_back(std::lround(Time::time() - begun));
    // Retry counts 0 and 1 each ask for another run two seconds later and count 2 does not, so the
    // starts fall at 0, 2 and 4.
    if (support.retryCount() < 2)
        support.requestRetry(2);
    co_await nextFrame();
}

}  // namespace

TEST(MainThreadExecutor, AFailureEndsTheDrainAndTheRestFollowsNextFrame) {
    Testing::LogCapture log;
    MainThreadExecutor::create();
    std::string ran;
    // The inner task is queued while the first drain runs, so it lands behind the three entries
    // below. The throw ends that drain before "third", and the next frame takes "third", the 7 and
    // then "nested".
    ThreadUtil::executeInMainThread([&] { ThreadUtil::executeInMainThread([&] { ran += "nested "; }); });
    ThreadUtil::executeInMainThread([] { throw InvalidOperationException(); });
    ThreadUtil::executeInMainThread([&] { ran += "third "; });
    const Future<int> handedOver = ThreadUtil::currentThreadResolve(Futures::success(7));

    FrameLoop::runFrame();
    EXPECT_EQ(ran, "");
    EXPECT_FALSE(handedOver.isCompleted());
    FrameLoop::runFrame();
    EXPECT_EQ(ran, "third nested ");
    EXPECT_EQ(handedOver.value(), 7);
    EXPECT_THAT(log.exceptions(), SizeIs(1));
}

TEST(MainThreadExecutor, ATaskThatDrainsAnotherExecutorStillFeedsItsOwnDrain) {
    Executor outer, inner;
    std::string ran;
    inner.submit([&] { ran += "inner "; });
    outer.submit([&] {
        inner.run();
        // Submitted after the inner drain has ended but from within the outer one, so the single
        // outer.run() below still picks it up.
        outer.submit([&] { ran += "outer "; });
    });

    outer.run();
    EXPECT_EQ(ran, "inner outer ");
}

TEST(ThreadUtil, AThreadsOutcomeArrivesOnTheMainThread) {
    Testing::LogCapture log;
    MainThreadExecutor::create();
    const Future<bool> fine = ThreadUtil::executeInThreadWithFuture([] {});
    const Future<bool> broken = ThreadUtil::executeInThreadWithFuture([] { throw IOException("full"); });

    // Finished threads alone do not complete the futures; their outcome waits for the next frame
    // of the main thread.
    ASSERT_TRUE(BackgroundWork::waitUntilFinished(std::chrono::minutes(1)));
    EXPECT_FALSE(fine.isCompleted());
    FrameLoop::runFrame();
    EXPECT_TRUE(fine.value());
    EXPECT_TRUE(exceptionAs<IOException>(broken.exception()));
    EXPECT_THAT(log.exceptions(), ElementsAre("IOException: full"));
}

TEST(RoutineExecutor, RetriesRoutinesAndFutures) {
    MainThreadExecutor::create();
    // Ties Clock to game time, so that it advances with the frames that runFor steps through and
    // not with real time.
    Clock::setSource([] { return DateTime::unixEpoch().addSeconds(Time::time()); });
    std::vector<long> startTimes;
    const double begun = Time::time();  // a test before this one in the process may have run frames
    RoutineExecutor::instance().executeWithRetry(
        [&](RetrySupport& support) { return succeedThirdTime(support, startTimes, begun); });
    int calls = 0;
    const Future<bool> retried = FutureRetryHelper::futureWithRetry(
        [&]() -> Future<bool> { return ++calls < 2 ? Futures::failure<bool>("busy") : Futures::sTrue(); }, 3);

    FrameLoop::runFor(10);
    EXPECT_THAT(startTimes, ElementsAre(0, 2, 4));
    EXPECT_TRUE(retried.isSuccess());
}

TEST(AsyncOperationExtension, FollowsTheOperationAndFailsWithWhatTheFunctionThrows) {
    Testing::LogCapture log;
    const auto load = std::make_shared<Load>();
    const auto plain = AsyncOperationExtension::future(load);
    // This function and the next both throw, but only the exception of the one that returns
    // nothing is logged as well.
    const auto mapped = AsyncOperationExtension::future(load, []() -> int { throw IOException("missing"); });
    const auto observed = AsyncOperationExtension::future(load, [] { throw IOException("unexpected"); });

    FrameLoop::runFrame();
    EXPECT_EQ(plain.progress(), 0.25f);
    load->done = true;
    FrameLoop::runFrame();
    EXPECT_EQ(plain.value(), load);
    EXPECT_TRUE(mapped.isFailure() && observed.isFailure());
    EXPECT_THAT(log.exceptions(), ElementsAre("IOException: unexpected"));
}
