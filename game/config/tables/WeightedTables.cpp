/*
 * Turns the integer ratios of weighted lists into probabilities once the gacha and expedition
 * tables are loaded, and decodes expedition times. Each list is weighted on its own: the tiers
 * against each other, then the variations within each tier.
 */
#include "game/config/core/TimeResolver.h"
#include "game/config/tables/ExpeditionInfo.h"
#include "game/config/tables/GachaInfo.h"

namespace Kestin::Orvale {

namespace {

template <class Entries>
void deriveProbabilities(Entries& entries) {
    // The whole sum is needed before the first division. Ratios 1, 1 and 2 add up to 4 and give
    // 0.25, 0.25 and 0.5.
    int total = 0;
    for (const auto& entry : entries) {
        if (__builtin_add_overflow(total, entry.ratio, &total))
            throw OverflowException("The ratios of a weighted list add up to more than 32 bits hold.");
    }
    for (auto& entry : entries)
        entry.probability_ = static_cast<double>(entry.ratio) / total;
}

}  // namespace

BigInteger GachaInfo::growthOf(int alternative, int draws) const {
    const int factor = elementAt(increase, alternative);
    // A factor of 0 means no growth rather than a product of 0. Factor 2 after 3 draws gives 8.
    return factor == 0 ? 1 : BigInteger::pow(factor, draws);
}

void GachaPoolInfoManager::onLoadComplete() {
    for (auto& pool : rows)
        deriveProbabilities(pool.rewards);
}

void ExpeditionInfoManager::onLoadComplete() {
    deriveProbabilities(rows);
    for (auto& tier : rows) {
        deriveProbabilities(tier.durationVariation);
        deriveProbabilities(tier.rewardVariation);
    }
}

int ExpeditionInfo::getBaseDuration() const {
    return decodedBaseDuration.get([&] { return TimeResolver::decodeTime(baseDuration); });
}

int ExpeditionDurationVariation::getTime() const {
    return decodedTime.get([&] { return TimeResolver::decodeTime(time); });
}

}  // namespace Kestin::Orvale
