#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <string>

/// Who has brought whom to the game, as the backend records it.
namespace Kestin::Orvale::ReferralService {

/// How many players this one has referred.
Future<int> getReferralCount();
/// Names the account that referred this player. Gives the script's answer.
Future<std::string> redeemReferralCloudScript(const std::string& referrerID);

}  // namespace Kestin::Orvale::ReferralService
