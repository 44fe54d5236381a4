/*
 * Exercises the object pools by recording their callbacks and log output and comparing both with
 * an expected sequence. The fixture supplies a factory that numbers its objects from 1 and
 * callbacks that append to one shared string, so a text such as "in1 out1" gives both the order of
 * calls and the object concerned. The callbacks capture the fixture, which must therefore outlive
 * the pools; here each pool is local to its test.
 */
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/pools/BulkObjectPool.h"
#include "zuengine/foundation/pools/CtorObjectPool.h"
#include "zuengine/foundation/pools/ThreadSafeObjectPool.h"

#include <gmock/gmock.h>

#include <thread>

using namespace ZuEngine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// Pools of numbered objects that write down every callback.
struct ObjectPoolTest : testing::Test {
    auto create() {
        return [this] { return std::make_shared<int>(++made); };
    }
    auto note(const char* what) {
        return [this, what](const std::shared_ptr<int>& obj) { calls += what + std::to_string(*obj) + " "; };
    }
    // Empties the record as it is read, so the next expectation covers just the calls made since.
    std::string takeCalls() { return std::exchange(calls, {}); }

    int made = 0;
    std::string calls;
    Testing::LogCapture log;
};

// The in-pool mark lives in the object itself; a monitored pool reads and sets it through these
// accessors to notice a wrong push or pop.
struct Spark : IMonitoredPoolObject {
    void clear() override { ++clears; }
    bool inPool() const override { return idle; }
    void setInPool(bool value) override { idle = value; }

    int clears = 0;
    bool idle = false;
};

}  // namespace

TEST_F(ObjectPoolTest, PreloadCountsWhatWasEverMadeUntilAFlush) {
    ObjectPool<int> pool(create(), note("in"), note("out"), note("end"), 2);
    const auto top = pool.pop();
    pool.pop();
    // Makes nothing, because the two objects made by the constructor still count although both are
    // out. The next pop finds the pool empty and makes number 3.
    pool.preload(2);
    pool.push(nullptr);
    EXPECT_EQ(pool.count(), 0);
    pool.push(pool.pop());
    pool.push(top);
    EXPECT_EQ(pool.generatedNum(), 3);
    EXPECT_EQ(takeCalls(), "in1 in2 out2 out1 out3 in3 in2 ");

    // Ends the idle objects from the top of the stack down, 2 before 3, and resets the count to 0,
    // which is why the following preload makes two new ones, 4 and 5.
    pool.flush();
    EXPECT_EQ(pool.generatedNum(), 0);
    pool.preload(2);
    pool.dispose();
    EXPECT_EQ(takeCalls(), "end2 end3 in4 in5 end5 end4 ");
    EXPECT_EQ(pool.generatedNum(), -1);

    EXPECT_THROW(pool.pop(), InvalidOperationException);
    // A push after dispose is ignored without an exception, unlike a pop.
    pool.push(top);
    EXPECT_EQ(pool.count(), 0);
}

TEST_F(ObjectPoolTest, AnObjectThatFailsToDeactivateIsLoggedAndDropped) {
    ObjectPool<int> pool(
        create(), [](const auto&) { throw Exception("stuck"); }, {}, {}, 0);
    pool.push(pool.pop());
    EXPECT_EQ(pool.count(), 0);
    EXPECT_THAT(log.exceptions(), ElementsAre(EndsWith("stuck")));
}

TEST_F(ObjectPoolTest, SkipsObjectsThatDiedWhileIdle) {
    struct Handle {
        std::weak_ptr<int> target;
        // Lets the pool test whether a handle still points to a living object. The scene holds the
        // strong references.
        explicit operator bool() const { return !target.expired(); }
    };
    std::vector<std::shared_ptr<int>> scene;
    ThreadSafeObjectPool<int, Handle> pool([&] { return Handle{scene.emplace_back(create()())}; }, 2);
    // Destroys object 2, which lies on top of the idle stack. The pop then logs it, passes over it
    // and returns object 1.
    scene.pop_back();
    EXPECT_EQ(*pool.pop().target.lock(), 1);
    EXPECT_THAT(log.errors(), ElementsAre("Null Object detected in ObjectPool"));
}

TEST_F(ObjectPoolTest, UntypedPushTakesOnlyThePoolsOwnType) {
    CtorObjectPool<Spark> pool;
    IObjectPool<>& untyped = pool;
    untyped.pushUnsafe(std::make_shared<int>());
    EXPECT_EQ(pool.count(), 0);

    const auto spark = std::make_shared<Spark>();
    // The pointer arrives as its base type, yet the pool still recognises a Spark and accepts it,
    // whereas the int above was dropped.
    untyped.pushUnsafe(std::shared_ptr<IPoolObject>(spark));
    untyped.pushUnsafe(untyped.popUnsafe());
    EXPECT_EQ(pool.count(), 1);
    untyped.flush();
    EXPECT_EQ(spark->clears, 3);
}

TEST_F(ObjectPoolTest, MonitoredPoolIsSilentOnPreloadAndReportsADoubleReturn) {
    MonitoredCtorObjectPool<Spark> pool(2);
    pool.pop();
    pool.pop();
    // The two preloaded objects are out by now, so this one is newly made. Neither kind may be
    // reported as an error on its first pop.
    const auto spark = pool.pop();
    pool.push(spark);
    EXPECT_THAT(log.errors(), IsEmpty());

    pool.push(spark);
    // The double return was reported but still stored, so the same object comes out twice. The
    // first pop clears its mark, and the second one therefore logs that it is not in the pool.
    EXPECT_EQ(pool.pop(), spark);
    EXPECT_EQ(pool.pop(), spark);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Error! Object is already in pool! "),
                                          AllOf(StartsWith("Error! Object is not in pool! "), EndsWith("::Spark"))));
}

TEST_F(ObjectPoolTest, BulkOperationDefersDeactivation) {
    BulkObjectPool<int> pool(create(), note("in"), note("out"), note("end"), 0);
    const auto first = pool.pop();
    pool.beginBulkOp();
    pool.push(first);
    EXPECT_EQ(pool.pop(), first);
    pool.push(pool.pop());
    // Two pushes have happened, yet no "in" is recorded while the bulk operation is open. Object 1
    // was popped again in the meantime and never gets one; "in2" follows later.
    EXPECT_EQ(takeCalls(), "out1 out1 out2 out2 ");
    pool.finishBulkOp();
    pool.dispose();
    EXPECT_EQ(takeCalls(), "out2 in2 end2 ");
}

TEST_F(ObjectPoolTest, ThreadSafePoolLosesNothingUnderContention) {
    ThreadSafeObjectPool<int> pool(create());
    {
        // The threads join when this inner scope ends, so the counts below are read after the last
        // push.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&] {
                for (int round = 0; round < 2000; ++round)
                    pool.push(pool.pop());
            });
    }
    // A thread holds at most one object at a time, so four threads can never need more than four.
    EXPECT_LE(made, 4);
    EXPECT_EQ(pool.count(), made);
}
