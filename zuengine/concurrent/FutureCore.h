#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

/// The machinery of Future and Promise with the value's type erased, so that it is compiled once.
namespace ZuEngine::Detail {

using ErasedValue = std::shared_ptr<const void>;

/// Immutable, and shared by the futures that pass it on unchanged.
struct Outcome {
    ErasedValue value;
    std::exception_ptr failure;  // null for a success

    static Outcome failed(const std::exception_ptr& failure);
};

using OutcomeHandler = std::function<void(const Outcome&)>;
using ProgressFn = std::function<float()>;
using MapProgressFn = std::function<float(float)>;

enum class HandlerKind { Complete, Success, Failure };

struct FutureState;

class FutureCore {
public:
    FutureCore() = default;
    /// Complete from the start.
    explicit FutureCore(Outcome outcome);

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const FutureCore&) const = default;

    bool isCompleted() const;
    bool isSuccess() const;
    bool isFailure() const;
    float progress() const;
    const void* value() const;
    std::exception_ptr exception() const;

    void addHandler(HandlerKind kind, OutcomeHandler handler) const;

    // For the main thread where another thread may complete this future at that moment: these take the lock that
    // the other thread's completion takes, and the progress also for every future that it reads beneath.
    void addHandlerAcrossThreads(HandlerKind kind, OutcomeHandler handler) const;
    float progressAcrossThreads() const;

    FutureCore map(std::function<ErasedValue(const ErasedValue&)> fn, MapProgressFn mapProgressFn = {}) const;
    FutureCore flatmap(std::function<FutureCore(const ErasedValue&)> fn, MapProgressFn mapProgressFn = {}) const;
    FutureCore tryMap(std::function<ErasedValue(const ErasedValue&)> fn) const;
    FutureCore andThen(OutcomeHandler fn) const;
    FutureCore recoverWith(std::function<FutureCore(const std::exception_ptr&)> fn) const;

    // In these `makeValue` runs once the inputs are ready, and reads them itself.
    FutureCore combine(const FutureCore& other, std::function<ErasedValue()> makeValue,
                       std::function<float(float, float)> combineProgressFn) const;
    FutureCore pipeWith(const FutureCore& other, std::function<ErasedValue()> makeValue) const;
    static FutureCore reduce(const std::vector<FutureCore>& futures, std::function<ErasedValue()> makeValue,
                             std::function<float(const std::vector<float>&)> combineProgressFn);
    static FutureCore batch(const std::vector<FutureCore>& futures, std::function<ErasedValue()> makeValue);

    /// Only for a completed future.
    const Outcome& outcome() const;

private:
    friend class PromiseCore;

    FutureState& checkedState() const;
    /// Null while pending. An outcome, once stored, never changes, so it is read without the lock.
    const Outcome* storedOutcome() const;

    std::shared_ptr<FutureState> state;
};

class PromiseCore {
public:
    explicit PromiseCore(ProgressFn progressFn = {});

    FutureCore future() const;

    void setProgressFn(ProgressFn progressFn) const;
    void complete(Outcome outcome) const;
    /// Without a progress function it reports the future's.
    void completeWith(const FutureCore& future, ProgressFn progressFn = {}) const;

    /// What the death of the last handle does: a pending future stays pending for good and drops its handlers.
    void abandon() const;

private:
    friend class FutureCore;
    struct Writer;

    /// A promise of a chain, whose progress function reads only futures and so may outlive it.
    static PromiseCore link(ProgressFn progressFn);
    /// Takes the future's outcome and progress ahead of its success and failure handlers.
    void continueWith(const FutureCore& future, MapProgressFn mapProgressFn) const;

    // Counted apart from the state, which futures hold too, to notice when nobody can complete it any more.
    std::shared_ptr<Writer> writer;
};

}  // namespace ZuEngine::Detail
