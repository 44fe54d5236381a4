/*
 * Makes and shares the player's invite link and fetches the referral count from the backend. A
 * link is kept together with the account it names and used again only for that account. The count
 * goes into an observable record, through which screens such as ReferralUIPanel learn of it. Both
 * requests return futures, and their failures are handled differently: Invite shows its own, while
 * getReferralCount leaves them to the caller.
 */
#include "game/progression/referrals/CommunityController.h"

#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/persistence/attribution/ZuAppsFlyer.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/backend/ReferralService.h"
#include "game/persistence/backend/ZuPlayFabException.h"
#include "platform/device/Application.h"
#include "platform/services/Service.h"
#include "platform/services/sharing/ISharing.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Text.h"
#include "zustage/services/language/LocalizedException.h"

#include <algorithm>

namespace Kestin::Orvale {
namespace {

Future<std::string> inviteLinkOf(const std::string& account) {
    if (account.empty())
        return Futures::failure(ZuPlayFabException(BackendErrorCode::NotAuthenticated));
    // A link that leads nowhere would be shared as if a friend could follow it; the player is told plainly instead
    // that invitations are not offered on this computer, as the community's other pages are not.
    if (!ZuAppsFlyer::makesReachableLinks())
        return Futures::failure(
            BypassLocalizedException(formatText(LocalizationKey("OptionUI_CommunityUnavailable").localized(),
                                                LocalizationKey("OptionUI_Referral").localized())));
    return ZuAppsFlyer::instance().generateInviteLink({{"referrer", account}});
}

}  // namespace

float CommunityController::CommunityRecord::referralMultiplier() const {
    // 5 referrals give 1.25, and 50 are held to 20 and give 2. The cast keeps the division from
    // being one of integers, which would yield 0 below the maximum.
    return 1 + static_cast<float>(std::min(referralCount, MAX_REFERRAL)) / MAX_REFERRAL;
}

CommunityController& CommunityController::instance() {
    static auto& controller = *new CommunityController;
    return controller;
}

Future<CommunityController::Invitation> CommunityController::Invite() {
    const std::string account = PlayFabController::instance().accountID();
    // After a change of account the kept link would credit the wrong player, so a new one is made.
    if (!cachedLink.empty() && linkedAccount == account)
        return Futures::success(Invitation{cachedLink, Service<ISharing>::get().share(cachedLink)});

    const Future<std::string> link = inviteLinkOf(account);
    link.onFailure([](const std::exception_ptr& error) { ConfirmationPopupUIPanel::instance().showException(error); });
    return link.map([this, account](const std::string& made) {
        // This is the account the link was asked for, captured before the wait, and not the one
        // signed in when the link arrives.
        linkedAccount = account;
        return Invitation{made, onInviteLinkGenerated(made)};
    });
}

bool CommunityController::onInviteLinkGenerated(const std::string& link) {
    cachedLink = link;
    return Service<ISharing>::get().share(link);
}

Future<int> CommunityController::getReferralCount() {
    if (!Application::isNetworkReachable())
        return Futures::failure(LocalizedException::NetworkError());
    return ReferralService::getReferralCount().map([this](int count) {
        // The record is shared as const, so a changed copy replaces it. This keeps `referred` as
        // it was and lets observers see a new value.
        CommunityRecord changed = record_.getValue() ? *record_.getValue() : CommunityRecord();
        changed.referralCount = count;
        record_.setValue(std::make_shared<const CommunityRecord>(changed));
    });
}

}  // namespace Kestin::Orvale
