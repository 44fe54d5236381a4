/*
 * Gives the boot steps one way to fail: an Exception thrown by `run`, or failed work given to
 * `then`, is logged and shown on the loading panel.
 */
#include "game/flow/boot/BootState.h"

#include "game/flow/loading/LoadingUIPanel.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Kestin::Orvale {
namespace {

void stopBoot(const std::exception_ptr& failure) {
    Logging::logException(failure);
    LoadingUIPanel::instance().showFailure();
}

}  // namespace

void BootStep::onEnter() {
    Logging::log(formatText("Entering {0} from {1}", stateId(), prevState));
    try {
        run();
    } catch (const Exception&) {
        stopBoot(std::current_exception());
    }
}

void BootStep::onExit(GameState nextState) {
    Logging::log(formatText("Leaving {0} to {1}", stateId(), nextState));
}

void BootStep::then(const Future<>& work, std::function<void()> next) {
    // The handler is attached after the mapping, so it covers a failure of `next` as well as of
    // `work`.
    work.tryMap(std::move(next)).onFailure(stopBoot);
}

void BootStep::goToStateAfter(const Future<>& work, GameState next) {
    then(work, [this, next] { goToState(next); });
}

}  // namespace Kestin::Orvale
