#pragma once

#include "game/Prelude.h"
#include "zustage/services/language/LocalizedException.h"

/// The reasons for which the claim of a reward is refused.
namespace Kestin::Orvale::Claims {

inline LocalizedException requirementNotMet() {
    return LocalizedException("Exception_ClaimReward_RequirementNotMet");
}

inline LocalizedException productNotReady() {
    return LocalizedException("Exception_ClaimReward_ProductNotReady");
}

inline LocalizedException productNotOwned() {
    return LocalizedException("Exception_ClaimReward_ProductNotOwned");
}

/// The player has it already, or it does not exist.
inline LocalizedException invalidRewards() {
    return LocalizedException("Exception_Purchasing_InvalidRewards");
}

}  // namespace Kestin::Orvale::Claims
