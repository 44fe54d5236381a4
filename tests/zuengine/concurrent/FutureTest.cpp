/*
 * Pins down how futures settle, chain, combine, report progress and release what they hold. The
 * fixture owns one promise with its future, a ready-made failure, and a calls list into which
 * note() handlers write their label, so the order of calls can be compared exactly. Tests attach
 * steps first and settle the promise afterwards, or start from futures that are already complete.
 * Captured warnings show which failures went unhandled.
 */
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/events/Generator.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FutureTest : testing::Test {
    auto note(std::string text) {
        return [this, text] { calls.push_back(text); };
    }

    Testing::LogCapture log;
    std::vector<std::string> calls;
    const std::exception_ptr failure = std::make_exception_ptr(IOException("disk"));
    Promise<int> promise;
    Future<int> future = promise.future();
};

TEST_F(FutureTest, CompletesOnceAndRunsChainsBeforeSuccessHandlers) {
    EXPECT_THAT([&] { future.value(); }, testing::ThrowsMessage<Exception>("incomplete future"));
    future.onSuccess(note("success"));
    future.onFailure(note("failure"));
    future.map([](int value) { return std::to_string(value); }).onSuccess([&](const std::string& text) {
        calls.push_back(text);
    });
    // Chained steps and completion handlers run before success handlers, whatever the order of
    // attachment. The future already counts as complete in here, so the nested handler runs at
    // once and lands between "7" and "success".
    future.onComplete([&](const Validation<int>& result) {
        EXPECT_EQ(result.value(), future.value());
        future.onSuccess(note("nested"));
    });

    promise.resolve(7);
    // The first outcome stands; later attempts to settle are ignored without a warning.
    promise.resolve(8);
    promise.reject("late");
    future.onFailure(note("failure"));
    EXPECT_THAT(calls, ElementsAre("7", "nested", "success"));
    EXPECT_EQ(promise.value()->value(), 7);
    EXPECT_THAT(log.warnings(), IsEmpty());
}

TEST_F(FutureTest, AFailureFlowsDownAChainAndIsReportedOnlyAtItsUnhandledEnd) {
    // The failure skips map and flatmap, whose functions need a value, but andThen runs on either
    // outcome. One warning is expected, from the last future, since a success handler does not
    // count as handling a failure.
    const Future<> end = future.map(note("map")).andThen(note("andThen")).flatmap([] { return Futures::success(); });
    end.onSuccess(note("success"));
    promise.reject(failure);

    EXPECT_THAT(calls, ElementsAre("andThen"));
    EXPECT_EQ(end.exception(), failure);
    EXPECT_THROW(end.value(), IOException);
    EXPECT_THAT(log.warnings(), ElementsAre("Unhandled Promise Failure Type: ZuEngine::IOException Message: disk"));
}

TEST_F(FutureTest, OnlyTheExactAbortTypeIsMuted) {
    // Muting goes by exact type, so even a subclass of the abort exception is reported as
    // unhandled.
    struct Derived : FutureAbortedException {};
    Promise<>().reject(FutureAbortedException::Shared());
    EXPECT_THAT(log.warnings(), IsEmpty());
    Promise<>().reject(Derived());
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(FutureTest, AnExceptionCaughtByItsBaseKeepsItsKind) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& caught) {
        // The static type here is only the base, so copying the argument would slice the
        // IOException. Comparing exception_ptr values demands the very same exception object.
        promise.reject(caught);
    }
    EXPECT_EQ(future.exception(), failure);
}

TEST_F(FutureTest, AThrowingStepReachesTheResolverAndLeavesItsFuturePending) {
    // The exception leaves through resolve() after the future has succeeded but before mapped
    // settles or the success handler runs. The second function converts progress, so mapped shows
    // 1 / 2 = 0.5 while it stays pending.
    const auto mapped = future.map([]() -> int { throw FormatException(); }, [](float p) { return p / 2; });
    future.onSuccess(note("success"));
    EXPECT_THROW(promise.resolve(1), FormatException);
    EXPECT_TRUE(future.isSuccess());
    EXPECT_FALSE(mapped.isCompleted());
    EXPECT_EQ(mapped.progress(), 0.5f);
    EXPECT_THAT(calls, IsEmpty());

    // These two variants catch the exception and turn it into a failed future instead.
    EXPECT_THROW(future.tryMap([] { throw FormatException(); }).value(), FormatException);
    EXPECT_TRUE(Futures::exceptionToFailure([]() -> Future<int> { throw FormatException(); }).isFailure());
}

TEST_F(FutureTest, ProgressFollowsTheStageThatIsRunning) {
    promise.setProgressFn([] { return 0.3f; });
    const Promise<int> inner([] { return 0.1f; }), recovery([] { return 0.6f; });
    const Promise<int> follower;
    // The follower reports whichever stage is current, so progress may fall: 0.3 from the source,
    // 0.1 once flatmap switches to inner, 0.6 once the recovery takes over, and 1 on completion.
    follower.completeWith(
        future.flatmap([inner] { return inner.future(); }).recoverWith([recovery] { return recovery.future(); }));

    EXPECT_EQ(follower.future().progress(), 0.3f);
    promise.resolve(1);
    EXPECT_EQ(follower.future().progress(), 0.1f);
    inner.reject(failure);
    EXPECT_EQ(follower.future().progress(), 0.6f);
    recovery.resolve(5);
    EXPECT_EQ(follower.future().progress(), 1.0f);
    EXPECT_EQ(follower.future().value(), 5);
}

TEST_F(FutureTest, FuturesThatAreBornCompleteAnswerWithoutAPromise) {
    EXPECT_EQ(Futures::sTrue().flatmap([&] { return future; }), future);

    const Future<int> failed = Futures::failure(failure);
    EXPECT_EQ(failed.progress(), 0.0f);
    EXPECT_EQ(failed.map(note("map")).andThen(note("andThen")).exception(), failure);
    // One failed side settles the combination at once, although the other future is still pending.
    EXPECT_EQ(failed.combine(future, std::plus(), std::plus()).exception(), failure);
    EXPECT_THAT(calls, ElementsAre("andThen"));
    EXPECT_THAT(log.warnings(), IsEmpty());
}

TEST_F(FutureTest, CombineCallsItsFunctionOnceWithBothValuesInOrder) {
    const auto subtract = [&](int a, int b) { return calls.push_back("combine"), a - b; };
    const auto pending = Futures::success(10).combine(future, subtract, std::minus());
    // Progress is combined by the third argument: 1 for the completed side minus 0 for the pending
    // one.
    EXPECT_EQ(pending.progress(), 1.0f);
    promise.resolve(3);
    EXPECT_EQ(pending.value(), 7);
    // Subtraction exposes the order of the operands whichever side completes last: 10 - 3 = 7
    // above, 3 - 1 = 2 here.
    EXPECT_EQ(future.combine(Futures::success(1), subtract, std::minus()).value(), 2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FutureTest, CheckedStepsRunOnlyForTheExpectedAnswer) {
    for (const int check : {1, 2}) {
        const std::string name = std::to_string(check);
        future.onSuccessCheck(check, note("handler" + name));
        // A null step is accepted, and the value passes through a checked map, so the second check
        // compares the same answer as the first.
        future.mapCheck(check, note("map" + name)).mapCheck(check, nullptr);
    }
    promise.resolve(1);
    EXPECT_THAT(calls, ElementsAre("map1", "handler1"));

    EXPECT_EQ(future.flatmapCheck(1, [] { return Futures::success(5); }).value(), 5);
    // The answer is 1, not 2, so the step is skipped and the original value comes through.
    EXPECT_EQ(future.flatmapCheck(2, [] { return Futures::success(5); }).value(), 1);
    EXPECT_EQ(future.validateWith(1, [&] { return Validation<int>::failure(failure); }).exception(), failure);
    EXPECT_EQ(future.flatmap([](int value) { return Validation<bool>::success(value == 1); }).value(), true);
}

TEST_F(FutureTest, RecoversOnlyTheNamedKindOfFailure) {
    const Future<int> failed = Futures::failure(failure);
    const auto length = [](const Exception& caught) { return Futures::success(int(caught.message().size())); };
    // IOException matches its base, so the recovery runs and gives 4, the length of "disk". The
    // next line names an unrelated kind and keeps the failure.
    EXPECT_EQ(failed.recoverWithException<Exception>(length).value(), 4);
    EXPECT_EQ(failed.recoverWithException<FormatException>(length).exception(), failure);

    failed.logFailureError("plain").logFailureError("loud", true);
    EXPECT_THAT(log.errors(), ElementsAre("plain"));
    EXPECT_THAT(log.exceptions(), ElementsAre("Exception: loud"));
}

TEST_F(FutureTest, AFutureOfADerivedObjectServesAsOneOfItsBase) {
    const Future<std::shared_ptr<const Exception>> base = Futures::success(std::make_shared<IOException>("derived"));
    EXPECT_EQ(base.value()->message(), "derived");
}

TEST_F(FutureTest, SequenceKeepsListOrderAndFailsWithTheFirstFailureToArrive) {
    const Promise<int> second([] { return 0.5f; });
    const auto all = Futures::sequence(future, second.future(), Futures::success(3));
    // The mean of 0 for the pending future, 0.5 for second and 1 for the completed one.
    EXPECT_EQ(all.progress(), 0.5f);
    second.resolve(2);
    promise.resolve(1);
    EXPECT_THAT(all.value(), ElementsAre(1, 2, 3));

    const Promise<int> a;
    const Promise<std::string> b;
    const Future<> mixed = Futures::sequence({a.future(), b.future(), Futures::success()});
    // Arrival decides which failure is kept, not the place in the list: b stands second but fails
    // first.
    b.reject(failure);
    a.reject("later");
    EXPECT_EQ(mixed.exception(), failure);

    EXPECT_TRUE(Futures::allTrue({}).value());
    EXPECT_FALSE(Futures::allTrue({Futures::sTrue(), Futures::sFalse()}).value());
    EXPECT_EQ(Futures::reduce([](const std::vector<int>& v) { return v[0] - v[1]; }, future, second.future()).value(),
              -1);
}

TEST_F(FutureTest, BatchReportsEveryOutcomeInItsSlot) {
    const auto batch = Futures::batch<int>({future, Futures::failure(failure)});
    EXPECT_FALSE(batch.isCompleted());
    promise.resolve(1);
    EXPECT_EQ(batch.value().at(0).value(), 1);
    EXPECT_EQ(batch.value().at(1).exception(), failure);
    EXPECT_THAT(Futures::batch<void>({}).value(), IsEmpty());
}

TEST_F(FutureTest, PipeWithPairsTheValues) {
    const Promise<bool> other([] { return 0.5f; });
    const auto pair = Futures::pipeWith(future, other.future());
    promise.resolve(4);
    EXPECT_EQ(pair.progress(), 0.75f);
    other.resolve(true);
    EXPECT_EQ(pair.value(), ImmutablePair(4, true));
    // When both sides have already failed, the failure of the second one is expected.
    EXPECT_EQ(Futures::pipeWith(Futures::failure<int>("a"), Futures::failure<int>(failure)).exception(), failure);
}

TEST_F(FutureTest, AnAbandonedChainReleasesEverythingItCaptured) {
    const auto captured = std::make_shared<int>();
    const auto keep = [captured] {};
    const Promise<int> inner;
    Future<> end;
    {
        const Promise<int> source([captured] { return 0.0f; });
        const Future<int> chain =
            source.future().map(keep).andThen(keep).flatmap([keep, next = inner.future()] { return next; });
        const auto combined = chain.combine(
            source.future(), [keep](int a, int) { return a; }, std::plus());
        const Promise<int> follower;
        follower.completeWith(combined.recoverWith([keep, chain] { return chain; }));
        end = Futures::sequence({Futures::pipeWith(chain, follower.future()), Futures::batch<int>({chain, combined})});
        // This handler holds the very future it is attached to. The cycle has to be broken when
        // the promises feeding the chain are gone, or the captures would never be released.
        end.onComplete([keep, end] {});
    }
    end.onSuccess(keep);
    EXPECT_FALSE(end.isCompleted());
    // Only captured itself and the copy inside keep remain, so even the handler added after the
    // block was not retained.
    EXPECT_EQ(captured.use_count(), 2);
}

TEST_F(FutureTest, AHandlerMayDestroyThePromiseThatIsCompleting) {
    for (const bool early : {true, false}) {
        auto owned = std::make_unique<Promise<std::string>>();
        owned->future().onComplete([&] { owned.reset(); });
        owned->future().onSuccess([&](const std::string& text) { calls.push_back(text.substr(0, 1)); });
        // The text is long enough to live on the heap, so the success handler, which runs after
        // the promise is destroyed, would read freed memory if completion relied on the promise's
        // own storage.
        const std::string text(64, 'x');
        early ? owned->completeWith(Futures::success(text)) : owned->resolve(text);
    }
    EXPECT_THAT(calls, ElementsAre("x", "x"));
}

TEST_F(FutureTest, AnAbsentFutureThrows) {
    EXPECT_THROW(Future<int>().onSuccess(note("success")), NullReferenceException);
    // The step yields a future with nothing behind it, which surfaces as an exception from
    // resolve().
    future.flatmap([] { return Future<int>(); });
    EXPECT_THROW(promise.resolve(1), NullReferenceException);
}

TEST_F(FutureTest, AStreamOfFuturesYieldsValuesAsTheySucceed) {
    Generator<Future<int>> requests;
    std::vector<int> values;
    requests.stream().flatmap(std::identity()).handle([&](int value) { values.push_back(value); });
    requests.push(future);
    requests.push(Futures::failure(failure));
    requests.push(Futures::success(2));
    promise.resolve(1);
    // Values come in order of success: 2 is ready when pushed, 1 follows when the promise
    // resolves, and the failed future adds nothing.
    EXPECT_THAT(values, ElementsAre(2, 1));
}

}  // namespace
}  // namespace ZuEngine
