#pragma once

#include "platform/scene/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

/// A function that runs over several frames. It does nothing until a component starts it or a routine awaits it.
///
///     Routine Lamp::flicker() {
///         co_await waitSeconds(0.5f);
///         co_await fadeOut();  // another routine
///     }
///
/// Give a routine its arguments by value. A lambda's captures die with the lambda, so no routine may be a capturing
/// lambda, and g++ 12 destroys a lambda twice if it is written inside a co_await expression: name it first.
class [[nodiscard]] Routine {
public:
    using FailureHandler = std::function<void(const std::exception_ptr&)>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::function<bool()> isWaitOver;
        std::exception_ptr failure;
        FailureHandler onFailure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Runs on to the next wait if the present one is over. Answers whether the routine has ended.
    bool step();
    /// Passes on the failure that ended the routine, if any: to its handler if it has one, else to the caller.
    void rethrowFailure() const;
    /// Gives the routine, and every routine that it awaits, a handler for its failure.
    void setFailureHandler(FailureHandler onFailure);

    bool await_ready() const { return false; }
    bool await_suspend(Frame waiter);
    void await_resume() const { rethrowFailure(); }

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine awaits. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

Wait nextFrame();
/// In scaled game time.
Wait waitSeconds(float seconds);
Wait waitUnscaledSeconds(float seconds);
Wait waitFor(std::shared_ptr<const AsyncOperation> operation);

struct RunningRoutine;

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool isRunning() const;
    void stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace Platform
