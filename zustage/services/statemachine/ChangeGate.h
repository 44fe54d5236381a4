#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <optional>
#include <utility>

namespace ZuStage {

/// Decides, for both kinds of state machine, what becomes of a request that is made in the middle of a change. One
/// made while a state is being entered waits until that change is over, and the last one wins. At any other moment of
/// a change it is refused with NotSupportedException.
template <class Request>
class ChangeGate {
public:
    /// `carryOut(request)` makes one change and calls `entering` for its middle step. If it throws, the change is
    /// abandoned together with whatever waited for it, and the machine takes requests again.
    template <class CarryOut>
    void submit(Request request, CarryOut carryOut) {
        queued.reset();
        if (phase == Phase::Closed)
            throw ZuEngine::NotSupportedException("Changing State Here is not allowed!");
        queued = std::move(request);
        while (phase == Phase::Idle && queued) {
            Request next = *takeQueued();
            whileClosed([&] { carryOut(next); });
        }
    }

    template <class Step>
    void entering(Step step) {
        phase = Phase::Entering;
        step();
        phase = Phase::Closed;
    }

    /// Refuses all requests while `work` runs.
    template <class Work>
    void whileClosed(Work work) {
        phase = Phase::Closed;
        try {
            work();
        } catch (...) {
            reset();
            throw;
        }
        phase = Phase::Idle;
    }

    std::optional<Request> takeQueued() { return std::exchange(queued, std::nullopt); }

    void reset() {
        phase = Phase::Idle;
        queued.reset();
    }

private:
    enum class Phase { Idle, Entering, Closed };

    Phase phase = Phase::Idle;
    std::optional<Request> queued;
};

}  // namespace ZuStage
