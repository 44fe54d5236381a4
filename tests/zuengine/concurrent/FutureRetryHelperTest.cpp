/*
 * Drives the retry helpers without real time or chance. The fixture installs a fixed random source
 * and a delay hook that records each wait and parks its task, and waitOut() then plays the parked
 * tasks. Tests read the recorded waits, the log and the final result.
 */
#include "zuengine/concurrent/FutureRetryHelper.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/Random.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

using testing::ElementsAre;
using namespace FutureRetryHelper;

struct FutureRetryHelperTest : testing::Test {
    FutureRetryHelperTest() {
        Random::setSource([] { return std::uint64_t{1} << 63; });  // every random extra is half a second
        setDelayHook([this](float seconds, std::function<void()> task) {
            waits.push_back(seconds);
            waiting = std::move(task);
        });
    }

    // Both hooks are global and the delay hook captures this fixture, so they must be reset before
    // it dies.
    ~FutureRetryHelperTest() override {
        Random::setSource({});
        setDelayHook({});
    }

    // Hands out the listed futures one per attempt; an attempt beyond the list throws
    // std::out_of_range from at().
    auto answering(std::vector<Future<int>> answers) {
        return [answers, next = 0]() mutable { return answers.at(next++); };
    }

    // The slot is emptied before its task runs, because a failed retry parks the next task in it;
    // the loop ends once no new one is parked.
    void waitOut() {
        while (waiting)
            std::exchange(waiting, nullptr)();
    }

    Testing::LogCapture log;
    std::vector<float> waits;
    std::function<void()> waiting;
};

TEST_F(FutureRetryHelperTest, DoublesTheWaitUntilAnAttemptSucceeds) {
    const Future<int> failed = Futures::failure("down");
    const auto result = futureWithInfiniteRetry(answering({failed, failed, failed, Futures::success(4)}));
    EXPECT_FALSE(result.isCompleted());
    waitOut();
    EXPECT_EQ(result.value(), 4);
    // The waits of 1, 2 and 4 seconds each carry the random half second.
    EXPECT_THAT(waits, ElementsAre(1.5f, 2.5f, 4.5f));
    EXPECT_EQ(log.exceptions().size(), 3u);
    EXPECT_EQ(log.warnings().front(), "Retry operation after 1.5 seconds: retryCount=1");
}

TEST_F(FutureRetryHelperTest, GivesUpWithAllTheFailures) {
    const Future<int> one = Futures::failure("one"), two = Futures::failure("two");
    const auto result = futureWithRetry(answering({one, two}), 1, 0.01f);
    waitOut();
    const auto* aggregate = exceptionAs<AggregateException>(result.exception());
    ASSERT_TRUE(aggregate);
    EXPECT_THAT(aggregate->innerExceptions(), ElementsAre(one.exception(), two.exception()));
    // Half a second of this is the random extra, so the requested 0.01 was waited as 0.1.
    EXPECT_THAT(waits, ElementsAre(0.6f));
}

TEST_F(FutureRetryHelperTest, ACancellationEndsTheRunUnlogged) {
    const auto result = futureWithRetry(answering({Futures::failure("one"), Futures::abort()}), 5);
    waitOut();
    EXPECT_THROW(result.value(), FutureAbortedException);
    EXPECT_EQ(log.exceptions().size(), 1u);
}

TEST_F(FutureRetryHelperTest, ARetryThatThrowsFailsTheRunAndReachesTheScheduler) {
    const auto result = futureWithInfiniteRetry(answering({Futures::failure("one")}));
    EXPECT_THROW(waitOut(), std::out_of_range);
    EXPECT_THROW(result.value(), std::out_of_range);
}

}  // namespace
}  // namespace ZuEngine
