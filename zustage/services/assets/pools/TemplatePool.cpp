/*
 * Counts a pool's idle passes towards a flush, and pauses that count while suspensions are
 * outstanding.
 */
#include "zustage/services/assets/pools/TemplatePool.h"

namespace ZuStage {

void ITemplatePool::incrementAndFlushAgeGreaterThan(int ageLimit) {
    // With a limit of 2, the third pass flushes.
    if (canExpire_ && ++age_ > ageLimit)
        flush();
}

std::function<void()> ITemplatePool::suspendExpiry() {
    canExpire_ = false;
    ++suspendCount;
    // Copies of the action share the one ticket.
    return [ticket = std::make_shared<std::weak_ptr<ITemplatePool>>(weak_from_this())] {
        // The first call empties the shared ticket, so a later one locks nothing.
        const auto pool = std::exchange(*ticket, {}).lock();
        if (pool && --pool->suspendCount <= 0)
            pool->canExpire_ = true;
    };
}

}  // namespace ZuStage
