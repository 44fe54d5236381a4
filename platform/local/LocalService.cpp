/*
 * Decides how a simulated call ends and puts its answer off to a later frame. The fate is taken
 * when the answer runs, not when the call is made, so going offline in between still counts.
 */
#include "platform/local/LocalService.h"

#include "platform/assets/Request.h"
#include "platform/device/Application.h"

#include <utility>

namespace Platform {

void LocalService::failNext(std::string operation, int times) {
    failuresLeft.insert_or_assign(std::move(operation), times);
}

bool LocalService::isOffline() const {
    return switchedOff || !Application::isNetworkReachable();
}

LocalService::Fate LocalService::fateOf(std::string_view operation) {
    if (isOffline())
        return Fate::Offline;
    const auto failures = failuresLeft.find(operation);
    if (failures == failuresLeft.end() || failures->second <= 0)
        return Fate::Served;
    // After failNext("load", 2) two calls get here; the entry then stays at 0, which counts as
    // served.
    --failures->second;
    return Fate::Failed;
}

void LocalService::later(std::function<void()> action) {
    runInLaterFrames([action = std::move(action), alive = std::weak_ptr(lifetime)] {
        if (!alive.expired())
            action();
        return true;
    });
}

void LocalService::answerLater(std::string operation, std::function<void(Fate)> answer) {
    later([this, operation = std::move(operation), answer = std::move(answer)] { answer(fateOf(operation)); });
}

}  // namespace Platform
