#include "zuengine/concurrent/FutureCore.h"

#include "zuengine/concurrent/FutureThreads.h"
#include "zuengine/concurrent/PromiseLogging.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/MainThread.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <optional>
#include <utility>

namespace ZuEngine {
namespace {

thread_local bool onMainThread = false;
// Whether the futures that this thread touches take no lock: on the main thread, but not while it reads what another
// thread may be completing, since that read follows the futures beneath.
thread_local bool lockFree = false;
std::atomic<bool> mainThreadNamed = false;

}  // namespace

void FutureThreads::setMainThread() {
    onMainThread = true;
    lockFree = true;
    mainThreadNamed = true;
}

bool FutureThreads::isMainThread() {
    return onMainThread;
}

}  // namespace ZuEngine

namespace ZuEngine::Detail {
namespace {

/// The lock of futures that cross threads, one for all of them: it is held only while a handler list or an outcome
/// changes hands, and never while anything of the callers' runs, so it nests nowhere. Locals that die after
/// `release` die outside it.
class Crossing {
public:
    explicit Crossing(bool acrossThreads = false) : held(acrossThreads || !lockFree) {
        if (held)
            lock().lock();
    }
    ~Crossing() { release(); }
    Crossing(const Crossing&) = delete;
    Crossing& operator=(const Crossing&) = delete;

    bool isHeld() const { return held; }

    void release() {
        if (std::exchange(held, false))
            lock().unlock();
    }

private:
    static std::mutex& lock() {
        static auto& mutex = *new std::mutex;
        return mutex;
    }

    bool held;
};

/// For its lifetime every future that this thread touches takes the lock.
class GuardedReads {
public:
    GuardedReads() : wasLockFree(std::exchange(lockFree, false)) {}
    ~GuardedReads() { lockFree = wasLockFree; }
    GuardedReads(const GuardedReads&) = delete;
    GuardedReads& operator=(const GuardedReads&) = delete;

private:
    bool wasLockFree;
};

}  // namespace

struct FutureState {
    struct Handlers {
        std::vector<OutcomeHandler> completed, fullfilled, rejected;

        std::vector<OutcomeHandler>& of(HandlerKind kind) {
            return kind == HandlerKind::Complete ? completed : kind == HandlerKind::Success ? fullfilled : rejected;
        }
    };

    bool isOpen() const { return !outcome && !abandoned; }

    std::optional<Outcome> outcome;
    Handlers handlers;
    ProgressFn getProgress;
    bool bornComplete = false;
    bool isLink = false;
    bool abandoned = false;
    bool failureTaken = false;  // a handler that sees failures came after the outcome
};

struct PromiseCore::Writer {
    ~Writer() { abandon(); }

    void abandon() const {
        if (!onMainThread || state->isOpen())
            close();
    }

    // Apart, so that the usual end of a promise, completed on the main thread, costs no more than the check.
    [[gnu::noinline]] void close() const {
        Crossing crossing;
        if (!state->isOpen())
            return;
        state->abandoned = true;
        // Taken out before they die, since their captures may come back to this future.
        const auto handlers = std::exchange(state->handlers, {});
        const auto getProgress = state->isLink ? ProgressFn() : std::exchange(state->getProgress, {});
        crossing.release();
    }

    const std::shared_ptr<FutureState> state = std::make_shared<FutureState>();
};

namespace {

ProgressFn progressOf(FutureCore future, MapProgressFn mapProgressFn = {}) {
    return [future = std::move(future), map = std::move(mapProgressFn)] {
        return map ? map(future.progress()) : future.progress();
    };
}

OutcomeHandler completing(PromiseCore promise) {
    return [promise = std::move(promise)](const Outcome& outcome) { promise.complete(outcome); };
}

/// Another thread's failure is judged on the main thread, which may be registering on the future at this moment: it is
/// unhandled only if nothing has taken it by the next drain.
void reportUnhandled(std::shared_ptr<FutureState> state) {
    const std::exception_ptr& failure = state->outcome->failure;
    if (onMainThread || !mainThreadNamed)
        return PromiseLogging::reportUnhandled(failure);
    MainThread::post([state = std::move(state)] {
        Crossing crossing(true);
        const bool taken = state->failureTaken;
        crossing.release();
        if (!taken)
            PromiseLogging::reportUnhandled(state->outcome->failure);
    });
}

float mean(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

}  // namespace

Outcome Outcome::failed(const std::exception_ptr& failure) {
    return {.failure = failure ? failure : std::make_exception_ptr(Exception())};
}

PromiseCore::PromiseCore(ProgressFn progressFn) : writer(std::make_shared<Writer>()) {
    writer->state->getProgress = std::move(progressFn);
}

PromiseCore PromiseCore::link(ProgressFn progressFn) {
    PromiseCore promise(std::move(progressFn));
    promise.writer->state->isLink = true;
    return promise;
}

FutureCore PromiseCore::future() const {
    if (!writer)
        throw NullReferenceException("The promise has been moved away.");
    FutureCore future;
    future.state = writer->state;
    return future;
}

void PromiseCore::setProgressFn(ProgressFn progressFn) const {
    // The function replaced dies with the argument, outside the lock.
    const auto state = future().state;
    const Crossing crossing;
    if (state->isOpen())
        state->getProgress.swap(progressFn);
}

void PromiseCore::complete(Outcome outcome) const {
    // A handler may destroy this handle.
    const auto state = future().state;
    Crossing crossing;
    if (!state->isOpen())
        return;
    const Outcome& stored = state->outcome.emplace(std::move(outcome));
    const auto handlers = std::exchange(state->handlers, {});
    const auto getProgress = std::exchange(state->getProgress, {});
    crossing.release();

    for (const OutcomeHandler& handler : handlers.completed)
        handler(stored);
    for (const OutcomeHandler& handler : stored.failure ? handlers.rejected : handlers.fullfilled)
        handler(stored);
    if (stored.failure && handlers.completed.empty() && handlers.rejected.empty())
        reportUnhandled(state);
}

void PromiseCore::completeWith(const FutureCore& future, ProgressFn progressFn) const {
    // Copies, because the first registration may already run handlers that destroy either handle.
    const FutureCore source = future;
    const OutcomeHandler handler = completing(*this);
    setProgressFn(progressFn ? std::move(progressFn) : progressOf(source));
    source.addHandler(HandlerKind::Success, handler);
    source.addHandler(HandlerKind::Failure, handler);
}

void PromiseCore::continueWith(const FutureCore& future, MapProgressFn mapProgressFn) const {
    setProgressFn(progressOf(future, std::move(mapProgressFn)));
    future.addHandler(HandlerKind::Complete, completing(*this));
}

void PromiseCore::abandon() const {
    if (const auto pinned = writer)
        pinned->abandon();
}

FutureCore::FutureCore(Outcome outcome) : state(std::make_shared<FutureState>()) {
    state->outcome = std::move(outcome);
    state->bornComplete = true;
}

FutureState& FutureCore::checkedState() const {
    if (!state)
        throw NullReferenceException("The future is absent.");
    return *state;
}

const Outcome* FutureCore::storedOutcome() const {
    const FutureState& checked = checkedState();
    const Crossing crossing;
    return checked.outcome ? &*checked.outcome : nullptr;
}

bool FutureCore::isCompleted() const {
    return storedOutcome() != nullptr;
}

bool FutureCore::isSuccess() const {
    const Outcome* stored = storedOutcome();
    return stored && !stored->failure;
}

bool FutureCore::isFailure() const {
    const Outcome* stored = storedOutcome();
    return stored && stored->failure;
}

namespace {

// Inlined, as the operations that they serve were written before they had a form across threads.
[[gnu::always_inline]] inline float readProgress(FutureState& state, Crossing& crossing) {
    if (state.outcome)
        return state.bornComplete && state.outcome->failure ? 0.0f : 1.0f;
    if (!state.getProgress)
        return 0.0f;
    if (!crossing.isHeld())
        return state.getProgress();
    // Called on a copy, outside the lock: it is the producer's, and may read other futures.
    const ProgressFn getProgress = state.getProgress;
    crossing.release();
    return getProgress();
}

/// Keeps the handler while the future is pending, and otherwise runs it at once if it matches the outcome. A handler
/// that is dropped dies with the caller's argument, outside the lock.
[[gnu::always_inline]] inline void add(FutureState& state, HandlerKind kind, OutcomeHandler& handler,
                                       Crossing& crossing) {
    if (!state.outcome) {
        if (!state.abandoned)
            state.handlers.of(kind).push_back(std::move(handler));
        return;
    }
    const Outcome& stored = *state.outcome;
    state.failureTaken |= kind != HandlerKind::Success;
    crossing.release();
    if (kind == HandlerKind::Complete || (kind == HandlerKind::Success) == !stored.failure) {
        // A copy, in case the handler overwrites the last handle of this future.
        handler(Outcome(stored));
    }
}

}  // namespace

float FutureCore::progress() const {
    FutureState& checked = checkedState();
    Crossing crossing;
    return readProgress(checked, crossing);
}

float FutureCore::progressAcrossThreads() const {
    FutureState& checked = checkedState();
    const GuardedReads guarded;  // the progress of a continuation made on the other thread reads the future beneath
    Crossing crossing(true);
    return readProgress(checked, crossing);
}

const Outcome& FutureCore::outcome() const {
    const Outcome* stored = storedOutcome();
    if (!stored)
        throw Exception("incomplete future");
    return *stored;
}

const void* FutureCore::value() const {
    const Outcome& stored = outcome();
    if (stored.failure)
        std::rethrow_exception(stored.failure);
    return stored.value.get();
}

std::exception_ptr FutureCore::exception() const {
    const Outcome* stored = storedOutcome();
    return stored ? stored->failure : nullptr;
}

void FutureCore::addHandler(HandlerKind kind, OutcomeHandler handler) const {
    FutureState& checked = checkedState();
    Crossing crossing;
    add(checked, kind, handler, crossing);
}

void FutureCore::addHandlerAcrossThreads(HandlerKind kind, OutcomeHandler handler) const {
    FutureState& checked = checkedState();
    Crossing crossing(true);
    add(checked, kind, handler, crossing);
}

FutureCore FutureCore::map(std::function<ErasedValue(const ErasedValue&)> fn, MapProgressFn mapProgressFn) const {
    auto apply = [fn = std::move(fn)](const Outcome& outcome) {
        return outcome.failure ? outcome : Outcome{.value = fn(outcome.value)};
    };
    if (checkedState().bornComplete)
        return FutureCore(apply(Outcome(outcome())));

    const auto promise = PromiseCore::link(progressOf(*this, std::move(mapProgressFn)));
    addHandler(HandlerKind::Complete,
               [promise, apply = std::move(apply)](const Outcome& outcome) { promise.complete(apply(outcome)); });
    return promise.future();
}

FutureCore FutureCore::flatmap(std::function<FutureCore(const ErasedValue&)> fn, MapProgressFn mapProgressFn) const {
    if (checkedState().bornComplete)
        return isFailure() ? *this : fn(ErasedValue(outcome().value));

    const auto promise = PromiseCore::link(progressOf(*this, mapProgressFn));
    addHandler(HandlerKind::Complete, [promise, fn = std::move(fn), mapProgressFn](const Outcome& outcome) {
        if (outcome.failure)
            promise.complete(outcome);
        else
            promise.continueWith(fn(outcome.value), mapProgressFn);
    });
    return promise.future();
}

FutureCore FutureCore::tryMap(std::function<ErasedValue(const ErasedValue&)> fn) const {
    return flatmap([fn = std::move(fn)](const ErasedValue& value) {
        try {
            return FutureCore(Outcome{.value = fn(value)});
        } catch (...) {
            return FutureCore(Outcome::failed(std::current_exception()));
        }
    });
}

FutureCore FutureCore::andThen(OutcomeHandler fn) const {
    if (checkedState().bornComplete) {
        const FutureCore self = *this;
        fn(self.outcome());
        return self;
    }

    const auto promise = PromiseCore::link(progressOf(*this));
    addHandler(HandlerKind::Complete, [promise, fn = std::move(fn)](const Outcome& outcome) {
        fn(outcome);
        promise.complete(outcome);
    });
    return promise.future();
}

FutureCore FutureCore::recoverWith(std::function<FutureCore(const std::exception_ptr&)> fn) const {
    const auto promise = PromiseCore::link(progressOf(*this));
    addHandler(HandlerKind::Complete, [promise, fn = std::move(fn)](const Outcome& outcome) {
        if (outcome.failure)
            promise.continueWith(fn(outcome.failure), {});
        else
            promise.complete(outcome);
    });
    return promise.future();
}

FutureCore FutureCore::combine(const FutureCore& other, std::function<ErasedValue()> makeValue,
                               std::function<float(float, float)> combineProgressFn) const {
    if (checkedState().bornComplete && isFailure())
        return *this;

    const FutureCore a = *this, b = other;
    const auto promise = PromiseCore::link([a, b, combineProgressFn = std::move(combineProgressFn)] {
        return combineProgressFn(a.progress(), b.progress());
    });
    const OutcomeHandler handler = [a, b, promise, makeValue = std::move(makeValue)](const Outcome& outcome) {
        if (outcome.failure)
            promise.complete(outcome);
        else if (a.isSuccess() && b.isSuccess() && !promise.future().isCompleted())
            promise.complete({.value = makeValue()});
    };
    a.addHandler(HandlerKind::Complete, handler);
    b.addHandler(HandlerKind::Complete, handler);
    return promise.future();
}

FutureCore FutureCore::pipeWith(const FutureCore& other, std::function<ErasedValue()> makeValue) const {
    const FutureCore a = *this, b = other;
    const auto promise = PromiseCore::link(a.isCompleted()   ? progressOf(b)
                                           : b.isCompleted() ? progressOf(a)
                                                             : [a, b] { return (a.progress() + b.progress()) * 0.5f; });
    a.addHandler(HandlerKind::Success, [b, promise, makeValue = std::move(makeValue)](const Outcome&) {
        b.addHandler(HandlerKind::Success,
                     [promise, makeValue](const Outcome&) { promise.complete({.value = makeValue()}); });
    });
    b.addHandler(HandlerKind::Failure, completing(promise));
    a.addHandler(HandlerKind::Failure, completing(promise));
    return promise.future();
}

namespace {

/// A handler that completes `promise` at its `count`th call. All copies of it share the count and the function.
OutcomeHandler countdown(std::size_t count, PromiseCore promise, std::function<ErasedValue()> makeValue) {
    const auto shared =
        std::make_shared<std::pair<std::size_t, std::function<ErasedValue()>>>(count, std::move(makeValue));
    return [shared, promise = std::move(promise)](const Outcome&) {
        if (--shared->first == 0)
            promise.complete({.value = shared->second()});
    };
}

}  // namespace

FutureCore FutureCore::reduce(const std::vector<FutureCore>& futures, std::function<ErasedValue()> makeValue,
                              std::function<float(const std::vector<float>&)> combineProgressFn) {
    if (std::ranges::all_of(futures, &FutureCore::isSuccess))
        return FutureCore(Outcome{.value = makeValue()});
    if (const auto failed = std::ranges::find_if(futures, &FutureCore::isFailure); failed != futures.end())
        return FutureCore(failed->outcome());

    const auto promise = PromiseCore::link([futures, combineProgressFn = std::move(combineProgressFn)] {
        std::vector<float> progresses;
        for (const FutureCore& future : futures)
            progresses.push_back(future.progress());
        return combineProgressFn ? combineProgressFn(progresses) : mean(progresses);
    });
    const OutcomeHandler countSuccess = countdown(futures.size(), promise, std::move(makeValue));
    for (const FutureCore& future : futures) {
        future.addHandler(HandlerKind::Complete, [promise, countSuccess](const Outcome& outcome) {
            outcome.failure ? promise.complete(outcome) : countSuccess(outcome);
        });
    }
    return promise.future();
}

FutureCore FutureCore::batch(const std::vector<FutureCore>& futures, std::function<ErasedValue()> makeValue) {
    const PromiseCore promise;
    if (futures.empty())
        promise.complete({.value = makeValue()});
    const OutcomeHandler countCompletion = countdown(futures.size(), promise, std::move(makeValue));
    for (const FutureCore& future : futures)
        future.addHandler(HandlerKind::Complete, countCompletion);
    return promise.future();
}

}  // namespace ZuEngine::Detail
