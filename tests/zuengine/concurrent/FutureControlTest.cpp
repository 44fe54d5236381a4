/*
 * Exercises a holder that follows one future at a time, so that taking a new one silences the one
 * before. The fixture's request() attaches a success and a failure handler that both write to
 * answers. Each test settles its promises in a chosen order and then reads which requests got
 * through. The last test puts a wrapper through the same superseding.
 */
#include "zuengine/concurrent/FutureControl.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FutureControlTest : testing::Test {
    void request(const Future<int>& future) {
        control->setFuture(
            future, [this](int value) { answers.push_back(std::to_string(value)); },
            [this](const std::exception_ptr& failure) { answers.push_back(messageOf(failure)); });
    }

    Testing::LogCapture log;
    std::vector<std::string> answers;
    std::unique_ptr<FutureControl<int>> control = std::make_unique<FutureControl<int>>();
    Promise<int> first, second;
};

TEST_F(FutureControlTest, OnlyTheLatestRequestIsAnsweredAndAbortsAreNeverReported) {
    request(first.future());
    request(second.future());
    EXPECT_FALSE(control->isCompleted());
    // Second has already taken over here, so this 1 is lost while the later rejection is answered.
    first.resolve(1);
    second.reject("second");

    const Promise<int> third;
    control->setFuture(third.future(), std::function<void(int)>());
    request(Futures::success(4));
    request(Futures::abort());
    third.resolve(3);

    EXPECT_THAT(answers, ElementsAre("second", "4"));
    EXPECT_THAT(log.warnings(), IsEmpty());
}

TEST_F(FutureControlTest, ClearingOrDestroyingItDropsTheAnswer) {
    request(first.future());
    control->clear();
    EXPECT_TRUE(control->isCompleted());
    request(second.future());
    control.reset();
    first.resolve(1);
    second.resolve(2);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(FutureControlTest, ARequestMadeWhileHandlingAnAbortIsTheLatest) {
    const Promise<int> third;
    const Future<int> mapped = control->setFuture(first.future(), [](int value) { return -value; });
    // Superseding first fails mapped with the shared abort, so this handler runs inside
    // request(second) and asks for third. That nested request counts as the later one: 3 is
    // answered and 2 is dropped.
    mapped.onFailure([&] { request(third.future()); });
    request(second.future());
    third.resolve(3);
    second.resolve(2);

    EXPECT_EQ(mapped.exception(), FutureAbortedException::Shared());
    EXPECT_THAT(answers, ElementsAre("3"));
}

TEST_F(FutureControlTest, AWrapperSupersedesLikewise) {
    FutureWrapper<int> wrapper;
    wrapper.setFuture(first.future(), [&] { answers.push_back("first"); });
    const Future<int> mapped = wrapper.setFuture(second.future(), [](int value) { return -value; });
    first.resolve(1);
    second.resolve(2);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(mapped.value(), -2);
}

}  // namespace
}  // namespace ZuEngine
