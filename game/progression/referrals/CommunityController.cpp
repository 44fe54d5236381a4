#include "game/progression/referrals/CommunityController.h"

namespace Kestin::Orvale {

CommunityController& CommunityController::instance() {
    static auto& controller = *new CommunityController;
    return controller;
}

}  // namespace Kestin::Orvale
