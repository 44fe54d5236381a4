/*
 * Queues delayed attacks that lapse once the agent is withdrawn or destroyed.
 */
#include "game/characters/skills/SkillCaster.h"

#include "zustage/concurrent/scheduler/Schedulers.h"

namespace Kestin::Orvale {

void SkillCaster::scheduleHit(double delay) {
    // One token serves all hits until it is reset; the next call then makes a new one, which old
    // hits cannot reach.
    if (!deployment)
        deployment = std::make_shared<SkillCaster*>(this);
    FrameTimeScheduler::Shared().addTask(delay, [deployed = std::weak_ptr(deployment)] {
        if (const auto agent = deployed.lock())
            (*agent)->attackCurrentTarget();
    });
}

}  // namespace Kestin::Orvale
