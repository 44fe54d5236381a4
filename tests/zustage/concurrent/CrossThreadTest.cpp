/*
 * Drives promises, futures and the main thread's executor from two threads, with frames run by
 * hand. The tests with many rounds keep both threads in step with a barrier: one meeting hands
 * over the shared object, a later one ends the stretch in which the two may overlap. Both loops
 * must therefore meet equally often in each round, or one waits forever. Counters gather what went
 * wrong and are checked after the worker has been joined.
 */
#include "platform/scene/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/concurrent/executor/ThreadUtil.h"

#include <gmock/gmock.h>

#include <atomic>
#include <barrier>
#include <future>
#include <thread>

// These also run under the thread sanitizer, as test_cross_thread, so they use only the executor and the frames.
using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MainThreadExecutor, AnActionMayJoinAThreadThatPosts) {
    MainThreadExecutor::create();
    std::vector<std::string> ran;
    std::thread worker;
    std::promise<void> posted;
    bool joined = false;
    ThreadUtil::executeInMainThread([&] {
        // Starts the thread from inside an action, so its post arrives while the main thread is
        // still in the middle of the drain.
        worker = std::thread([&] {
            ThreadUtil::executeInMainThread([&] { ran.emplace_back("from the worker"); });
            posted.set_value();
        });
        // A drain that held the lock while it ran would keep the worker from posting, and this join from ending.
        if (posted.get_future().wait_for(10s) == std::future_status::ready) {
            worker.join();
            joined = true;
        }
        // Posted later than the worker's action but run earlier: what the main thread posts during
        // a drain still runs in the same frame, while the worker's waits for the next.
        ThreadUtil::executeInMainThread([&] { ran.emplace_back("from the drain"); });
    });

    FrameLoop::runFrame();
    // Reached unjoined only if the wait timed out. Destroying a thread that is still joinable
    // would terminate the program.
    if (!joined)
        worker.join();
    EXPECT_TRUE(joined);
    EXPECT_THAT(ran, ElementsAre("from the drain"));
    FrameLoop::runFrame();
    EXPECT_THAT(ran, ElementsAre("from the drain", "from the worker"));
}

TEST(ThreadUtil, AWorkersResultArrivesOnceOnTheMainThreadWhileItIsBeingResolved) {
    Testing::LogCapture log;
    MainThreadExecutor::create();
    constexpr int rounds = 10'000;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Two meetings a round: after the first the worker may read `shared`, and after the second the
    // promise is settled.
    std::barrier meet(2);
    std::optional<Promise<int>> shared;  // handed over at each meeting

    std::thread worker([&] {
        for (int round = 0; round < rounds; ++round) {
            meet.arrive_and_wait();
            // Takes its own handle, as the main thread replaces `shared` after the second meeting.
            const Promise<int> promise = *shared;
            if (round % 2 == 0)
                promise.resolve(round);
            else
                promise.reject(IOException("refused"));  // taken on the main thread, so never reported
            meet.arrive_and_wait();
        }
    });
    int delivered = 0, wrong = 0, missed = 0;
    for (int round = 0; round < rounds; ++round) {
        shared.emplace();
        const Future<int> source = shared->future();
        meet.arrive_and_wait();
        // Nothing orders this against the worker's `resolve` or `reject`, so over the rounds the
        // source may be pending, settled or just being settled here.
        const Future<int> result = ThreadUtil::currentThreadResolve(source);
        result.onComplete([&, round](const Validation<int>& outcome) {
            ++delivered;
            // Even rounds must deliver their own number, odd ones the IOException.
            const bool right = round % 2 == 0 ? !outcome.hasException() && outcome.value() == round
                                              : exceptionAs<IOException>(outcome.exception()) != nullptr;
            if (!right || std::this_thread::get_id() != mainThread)
                ++wrong;
        });
        meet.arrive_and_wait();
        // One frame has to be enough, as the worker had finished before the second meeting.
        FrameLoop::runFrame();
        if (!result.isCompleted())
            ++missed;
    }
    worker.join();
    // Gives a second delivery the chance to show up, which would push `delivered` above `rounds`.
    FrameLoop::runFrame();

    EXPECT_EQ(missed, 0);
    EXPECT_EQ(delivered, rounds);
    EXPECT_EQ(wrong, 0);
    EXPECT_THAT(log.warnings(), IsEmpty());
}

TEST(ThreadUtil, AWorkersFailureThatNothingTakesIsReportedOnTheMainThread) {
    Testing::LogCapture log;
    MainThreadExecutor::create();
    const auto failOnAWorker = [](const std::string& message) {
        Promise<int> promise;
        // Joined at once, so the future is already failed when it is returned, and by another
        // thread than the one that goes on to use it.
        std::thread([promise, message] { promise.reject(IOException(message)); }).join();
        return promise.future();
    };
    std::string handled;
    ThreadUtil::currentThreadResolve(failOnAWorker("taken late")).onFailure([&](const std::exception_ptr& failure) {
        handled = messageOf(failure);
    });
    const Future<int> dropped = failOnAWorker("left alone");
    // The rejection alone reports nothing yet; the warning comes with the frames.
    EXPECT_THAT(log.warnings(), IsEmpty());

    FrameLoop::runFrame();
    FrameLoop::runFrame();
    EXPECT_EQ(handled, "taken late");
    EXPECT_THAT(log.warnings(),
                ElementsAre("Unhandled Promise Failure Type: ZuEngine::IOException Message: left alone"));
}

// The progress of a continuation that the worker made reads the future beneath it, which the worker completes.
TEST(ThreadUtil, TheProgressOfAWorkersContinuationIsReadWhileTheWorkerCompletesIt) {
    MainThreadExecutor::create();
    constexpr int rounds = 2'000;
    // Three meetings a round: `continued` is ready, the main thread is set to poll, and the
    // polling is over.
    std::barrier meet(2);
    std::optional<Future<int>> continued;  // made by the worker, read by the main thread
    std::atomic<bool> completed = false;

    std::thread worker([&] {
        for (int round = 0; round < rounds; ++round) {
            // Reports a fixed progress of one half while pending, so a reader should see 0.5 or,
            // once completed, 1.0.
            const Promise<int> promise([] { return 0.5f; });
            const Future<int> source = promise.future();
            // Used by the last case alone, but declared out here so that it lives until the round
            // ends.
            const Promise<int> following;
            // Four ways to build on the source, all of which add one: round 6 takes case 2 and
            // ends in 7.
            switch (round % 4) {
            case 0: continued = source.map([](int value) { return value + 1; }); break;
            case 1: continued = source.flatmap([](int value) { return Futures::success(value + 1); }); break;
            case 2:
                continued = source.andThen([](const Validation<int>&) {}).map([](int value) { return value + 1; });
                break;
            default:
                following.completeWith(source);
                continued = following.future().map([](int value) { return value + 1; });
            }
            // The first meeting hands `continued` over, the second waits until the main thread has
            // made its result and cleared the flag.
            meet.arrive_and_wait();
            meet.arrive_and_wait();
            promise.resolve(round);
            completed = true;
            meet.arrive_and_wait();
        }
    });
    int wrong = 0;
    for (int round = 0; round < rounds; ++round) {
        meet.arrive_and_wait();
        const Future<int> result = ThreadUtil::currentThreadResolve(*continued);
        // Cleared before the second meeting, because the worker sets it after that. Clearing it
        // later could wipe out the worker's signal and leave the loop below running forever.
        completed = false;
        meet.arrive_and_wait();
        while (!completed) {
            const float progress = result.progress();
            // Adds 1 for each reading that is neither of the two allowed values.
            wrong += progress != 0.5f && progress != 1.0f;
        }
        meet.arrive_and_wait();
        FrameLoop::runFrame();
        if (!result.isSuccess() || result.value() != round + 1 || result.progress() != 1.0f)
            ++wrong;
    }
    worker.join();
    continued.reset();
    EXPECT_EQ(wrong, 0);
}

// A worker that drops its promise unfinished leaves the future pending for good; what the main thread hung on the
// result must still be let go on the main thread, never under its feet on the worker.
TEST(ThreadUtil, AResultWhosePromiseAWorkerDropsIsLetGoOnTheMainThread) {
    MainThreadExecutor::create();
    constexpr int rounds = 10'000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::barrier meet(2);
    std::optional<Promise<int>> shared;  // the worker takes the only handle at each meeting

    // Captured by the handler, so its destructor tells on which thread the handler was let go.
    struct Witness {
        std::thread::id mainThread;
        int* elsewhere;
        ~Witness() {
            if (std::this_thread::get_id() != mainThread)
                ++*elsewhere;
        }
    };
    std::thread worker([&] {
        for (int round = 0; round < rounds; ++round) {
            meet.arrive_and_wait();
            // In the even rounds the main thread has registered first; in the odd ones the two meet.
            if (round % 2 == 0)
                meet.arrive_and_wait();
            // Empties `shared` and destroys the promise right here, before the next meeting.
            std::exchange(shared, std::nullopt).reset();
            meet.arrive_and_wait();
        }
    });
    int elsewhere = 0, completed = 0;
    for (int round = 0; round < rounds; ++round) {
        shared.emplace();
        // Taken before the meeting, since from then on `shared` belongs to the worker.
        const Future<int> source = shared->future();
        meet.arrive_and_wait();
        const Future<int> result = ThreadUtil::currentThreadResolve(source);
        // The witness has no owner but the handler, and the handler should never run, as nothing
        // completes the promise.
        result.onComplete(
            [&, witness = std::make_shared<Witness>(mainThread, &elsewhere)](const Validation<int>&) { ++completed; });
        // Matches the worker's extra meeting. Even rounds meet three times, so the drop comes
        // after the registration; odd rounds meet twice, and the drop may fall anywhere in it.
        if (round % 2 == 0)
            meet.arrive_and_wait();
        meet.arrive_and_wait();
        FrameLoop::runFrame();
    }
    worker.join();
    // Runs what the last round may have left for the main thread before the counts are read.
    FrameLoop::runFrame();

    EXPECT_EQ(completed, 0);
    EXPECT_EQ(elsewhere, 0);
}
