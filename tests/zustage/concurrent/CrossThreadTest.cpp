#include "platform/scene/FrameLoop.h"
#include "zuengine/concurrent/FutureAbortedException.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/concurrent/executor/ThreadUtil.h"

#include <gmock/gmock.h>

#include <barrier>
#include <future>
#include <thread>

// These also run under the thread sanitizer, as test_cross_thread, so they use only the executor and the frames.
using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(MainThreadExecutor, AnActionMayJoinAThreadThatPosts) {
    MainThreadExecutor::create();
    std::vector<std::string> ran;
    std::thread worker;
    std::promise<void> posted;
    bool joined = false;
    ThreadUtil::executeInMainThread([&] {
        worker = std::thread([&] {
            ThreadUtil::executeInMainThread([&] { ran.emplace_back("from the worker"); });
            posted.set_value();
        });
        // A drain that held the lock while it ran would keep the worker from posting, and this join from ending.
        if (posted.get_future().wait_for(10s) == std::future_status::ready) {
            worker.join();
            joined = true;
        }
        ThreadUtil::executeInMainThread([&] { ran.emplace_back("from the drain"); });
    });

    FrameLoop::runFrame();
    if (!joined)
        worker.join();
    EXPECT_TRUE(joined);
    EXPECT_THAT(ran, ElementsAre("from the drain"));
    FrameLoop::runFrame();
    EXPECT_THAT(ran, ElementsAre("from the drain", "from the worker"));
}

TEST(ThreadUtil, AWorkersResultArrivesOnceOnTheMainThreadWhileItIsBeingResolved) {
    MainThreadExecutor::create();
    constexpr int rounds = 10'000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::barrier meet(2);
    std::optional<Promise<int>> shared;  // handed over at each meeting

    std::thread worker([&] {
        for (int round = 0; round < rounds; ++round) {
            meet.arrive_and_wait();
            const Promise<int> promise = *shared;
            if (round % 2 == 0)
                promise.resolve(round);
            else
                promise.reject(FutureAbortedException());  // muted, so that nothing is logged from the worker
            meet.arrive_and_wait();
        }
    });
    int delivered = 0, wrong = 0, missed = 0;
    for (int round = 0; round < rounds; ++round) {
        shared.emplace();
        const Future<int> source = shared->future();
        meet.arrive_and_wait();
        const Future<int> result = ThreadUtil::currentThreadResolve(source);
        result.onComplete([&, round](const Validation<int>& outcome) {
            ++delivered;
            const bool right = round % 2 == 0 ? !outcome.hasException() && outcome.value() == round
                                              : exceptionAs<FutureAbortedException>(outcome.exception()) != nullptr;
            if (!right || std::this_thread::get_id() != mainThread)
                ++wrong;
        });
        meet.arrive_and_wait();
        FrameLoop::runFrame();
        if (!result.isCompleted())
            ++missed;
    }
    worker.join();
    FrameLoop::runFrame();

    EXPECT_EQ(missed, 0);
    EXPECT_EQ(delivered, rounds);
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
            std::exchange(shared, std::nullopt).reset();
            meet.arrive_and_wait();
        }
    });
    int elsewhere = 0, completed = 0;
    for (int round = 0; round < rounds; ++round) {
        shared.emplace();
        const Future<int> source = shared->future();
        meet.arrive_and_wait();
        const Future<int> result = ThreadUtil::currentThreadResolve(source);
        result.onComplete(
            [&, witness = std::make_shared<Witness>(mainThread, &elsewhere)](const Validation<int>&) { ++completed; });
        if (round % 2 == 0)
            meet.arrive_and_wait();
        meet.arrive_and_wait();
        FrameLoop::runFrame();
    }
    worker.join();
    FrameLoop::runFrame();

    EXPECT_EQ(completed, 0);
    EXPECT_EQ(elsewhere, 0);
}
