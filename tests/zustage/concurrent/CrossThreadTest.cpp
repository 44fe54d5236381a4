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
