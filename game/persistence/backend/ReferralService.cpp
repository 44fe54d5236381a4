/*
 * Answers referral questions through PlayFabController: the count comes from the player's
 * read-only data, and a redemption goes to a cloud script as JSON.
 */
#include "game/persistence/backend/ReferralService.h"

#include "game/persistence/backend/PlayFabController.h"
#include "zustage/services/web/json/JsonProtocol.h"

namespace Kestin::Orvale::ReferralService {
namespace {

struct RedeemRequest {
    std::string referralCode;
};
BOOST_DESCRIBE_STRUCT(RedeemRequest, (), (referralCode))

}  // namespace

Future<int> getReferralCount() {
    const auto count = [](const BackendData& data) {
        const auto referrals = ZuLoginResult::deserializeUserDataRecordJson(data, ZuLoginResult::referralsKey);
        // A list of three texts gives 3; an absent key is a valid answer too and gives 0.
        return referrals ? static_cast<int>(referrals->size()) : 0;
    };
    // tryMap and not map, since count throws FormatException on malformed data.
    return PlayFabController::instance().getUserReadOnlyData({ZuLoginResult::referralsKey}).tryMap(count);
}

Future<std::string> redeemReferralCloudScript(const std::string& referrerID) {
    return PlayFabController::instance().executeCloudScript(
        "redeemReferral", JsonProtocol::Serialize(RedeemRequest{referrerID}), CloudScriptRevisionOption::Live, 0);
}

}  // namespace Kestin::Orvale::ReferralService
