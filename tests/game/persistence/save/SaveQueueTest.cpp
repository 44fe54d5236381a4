/*
 * Drives a SaveQueue against real files in a temporary directory, with its writing thread running
 * beside the test's own. Requests are numbers saved as text, so a load shows which one reached the
 * disk last. The queue starts out parked: a test pushes requests, wakes the thread, then runs a
 * frame to let the outcomes arrive on the main thread.
 */
#include "game/persistence/save/SaveQueue.h"

#include "platform/device/TemporaryDirectory.h"
#include "platform/scene/FrameLoop.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/concurrent/executor/ThreadUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>

// These also run under the thread sanitizer, as test_save_thread, so they use nothing else of the game.
namespace Kestin::Orvale {
namespace {

using namespace std::chrono_literals;
using Kind = SaveQueue::Outcome::Kind;
using testing::ElementsAre;

class SaveQueueTest : public testing::Test {
protected:
    SaveQueueTest() {
        MainThreadExecutor::create();
        queue.setSpacing(0ms);
    }

    // The thread is joined first, then one frame runs what it has posted, while the members that
    // the callbacks use still exist.
    ~SaveQueueTest() override {
        queue.join();
        FrameLoop::runFrame();
    }

    Future<Kind> push(std::function<std::string()> encode) {
        const Promise<Kind> promise;
        // The outcome is recorded before the promise is resolved, so a continuation on the future
        // already finds it in the list.
        queue.push({std::move(encode), [this, promise](const SaveQueue::Outcome& outcome) {
                        outcomes.push_back(outcome.kind);
                        promise.resolve(outcome.kind);
                    }});
        return promise.future();
    }

    Future<Kind> save(int number) {
        return push([number] { return std::to_string(number); });
    }

    int load() {
        int loaded = 0;
        queue.read([&](std::string_view text) { loaded = std::stoi(std::string(text)); });
        return loaded;
    }

    // A failed wait returns from this helper only; the calling test goes on.
    static void finishFrame() {
        ASSERT_TRUE(BackgroundWork::waitUntilFinished(60s));
        FrameLoop::runFrame();
    }

    TemporaryDirectory directory;
    std::vector<Kind> outcomes;
    // Declared last, so it is destroyed before the directory it writes to.
    SaveQueue queue{SaveFiles(directory.path())};
};

TEST_F(SaveQueueTest, AFailureParksTheThreadAndWakingItWritesTheRestInOrder) {
    save(1);
    push([]() -> std::string { throw FormatException(); });
    save(2);
    save(3);
    finishFrame();
    EXPECT_THAT(outcomes, ElementsAre());

    // One wake writes 1, stops at the encoder that throws and leaves 2 and 3 queued for the next
    // wake.
    queue.wake();
    finishFrame();
    EXPECT_THAT(outcomes, ElementsAre(Kind::Written, Kind::Failed));
    EXPECT_EQ(load(), 1);

    queue.wake();
    finishFrame();
    EXPECT_THAT(outcomes, ElementsAre(Kind::Written, Kind::Failed, Kind::Written, Kind::Written));
    EXPECT_EQ(load(), 3);
}

TEST_F(SaveQueueTest, ASlowWriteHoldsUpNoRequestAndAPauseWritesAfterIt) {
    std::promise<void> started, released;
    queue.wake();
    push([&] {
        started.set_value();
        released.get_future().wait();
        return "1";
    });
    // The first write must be under way before the clear below, which then drops only 2.
    started.get_future().wait();

    save(2);
    queue.park();
    queue.clear();
    save(3);
    EXPECT_THAT(outcomes, ElementsAre(Kind::Dropped));

    // Must precede writeOldest: this thread alone can release the encoder.
    released.set_value();
    EXPECT_TRUE(queue.writeOldest());
    EXPECT_EQ(load(), 3);
}

TEST_F(SaveQueueTest, TheThreadRestsBetweenWrites) {
    queue.setSpacing(50ms);
    const auto start = std::chrono::steady_clock::now();
    for (int number = 1; number <= 3; ++number)
        save(number);
    queue.wake();
    finishFrame();
    // Three writes have two rests between them: 2 × 50 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
}

TEST_F(SaveQueueTest, SavingPausingAndLoadingRunAgainstTheThread) {
    int requested = 0;
    int lastLoaded = 0;
    const auto checkLoad = [&] {
        const int loaded = load();
        // Numbers are requested in rising order, so a smaller one would mean that an older save
        // had replaced a newer.
        EXPECT_GE(loaded, lastLoaded);
        lastLoaded = loaded;
    };
    const auto pause = [&] {
        queue.park();
        queue.clear();
        const int last = ++requested;
        save(last);
        while (queue.writeOldest()) {
        }
        EXPECT_EQ(load(), last);
        queue.wake();
    };

    queue.wake();
    for (int round = 0; round < 150; ++round) {
        // Continuations run inside the executor's drain, which the thread may be waiting to post to.
        save(++requested).onSuccess([&](Kind kind) {
            if (kind == Kind::Written)
                checkLoad();
        });
        if (round % 7 == 0)
            ThreadUtil::executeInMainThread(pause);
        else if (round % 11 == 0)
            pause();
        else if (round % 3 == 0)
            checkLoad();
        std::this_thread::sleep_for(round % 5 * 200us);
        FrameLoop::runFrame();
    }
    finishFrame();

    // Dropped requests count too: 150 rounds and 34 pauses (22 by sevens, 12 by elevens) make 184.
    EXPECT_EQ(std::ssize(outcomes), requested);
    EXPECT_EQ(std::ranges::count(outcomes, Kind::Failed), 0);
    EXPECT_EQ(load(), requested);
}

}  // namespace
}  // namespace Kestin::Orvale
