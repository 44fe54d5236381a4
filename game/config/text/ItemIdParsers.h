#pragma once

#include "game/config/ItemTypes.h"

#include <optional>
#include <string>

// Reading item ids that spell out what they are, such as "boost5x2h" and "InstantCash30m". An id of another shape gives
// nothing, after a warning; a number that cannot be read counts as 0.
namespace Kestin::Orvale {

struct BoostInfo {
    std::string boostID;
    int boostMultiplier = 0;
    int boostDurationMinutes = 0;
    std::string boostDurationDisplay;

    std::string toString() const;
};

namespace BoostInfoManager {

std::optional<BoostInfo> get(const std::string& id);
/// 0, in silence, for an id that is not a boost's.
int getMultiplier(const std::string& id);
std::string getSpriteName(BoostType type, int multiplier);
std::string getSpriteSuffix(int multiplier);

}  // namespace BoostInfoManager

struct InstantCashInfo {
    std::string instantCashID;
    int instantCashDurationMinutes = 0;
    std::string instantCashDurationDisplay;

    std::string toString() const;
};

namespace InstantCashInfoManager {

std::optional<InstantCashInfo> get(const std::string& id);
std::string getSpriteName();

}  // namespace InstantCashInfoManager

}  // namespace Kestin::Orvale
