/*
 * Builds a boost that starts at the synchronized clock's present time, with a text key made from
 * its type, multiplier and first duration, by which BoostController finds a running boost to
 * extend.
 */
#include "game/progression/boosts/BoostMultiplierRecord.h"

#include "zuengine/foundation/core/Text.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

BoostMultiplierRecord::BoostMultiplierRecord(Guid uniqueId, int multiplier, int duration, BoostType boostType)
    : uniqueId(uniqueId), boostType(boostType), multiplier(multiplier), _startTime(SynchronizedTime::now()),
      duration(duration), key(genKey(boostType, multiplier, duration)) {}

std::string BoostMultiplierRecord::genKey(BoostType type, int multiplier, int duration) {
    return formatText("{0}_{1}_{2}", type, multiplier, duration);
}

}  // namespace Kestin::Orvale
