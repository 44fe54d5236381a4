/*
 * Carries the dialogue for linking or unlinking a sign-in, from the login to the player's choice
 * to the backend call. Linking downloads the profile behind the sign-in: if there is one, the
 * player picks which progress to keep, otherwise they just confirm. Both ways end in a bool that
 * one completion handler turns into an error popup, a first-link reward or nothing. A declined
 * question discards the temporary account, and cloudsavePref is off from the start until that
 * handler runs or a cloud profile is adopted.
 */
#include "game/persistence/login/screens/PlatformUtils.h"

#include "game/config/tables/FacebookFirstLinkRewardInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/login/PlatformController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/screens/ConfirmOverwriteSavePopupUIPanel.h"
#include "game/persistence/save/screens/ProfileAdoption.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale::PlatformUtils {
namespace {

using CloudProfile = PlayFabController::CloudProfile;

PlayFabController& backend() {
    return PlayFabController::instance();
}

/// Links the sign-in to the account in use, under the busy popup.
Future<bool> forceLink(UserPlatform platform) {
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    return backend().WithdrawTempAccountAndForceLink(platform).andThen(
        [] { LoadingPopupUIPanel::instance().hidePanel(); });
}

Future<bool> moveToCloudAccount(const CloudProfile& cloud) {
    return backend().OverwriteAccount().flatmap([cloud](bool moved) -> Future<bool> {
        // A move that did not happen is no link, and must not earn the first link's reward.
        if (!moved)
            return Futures::failure(LocalizedException("Exception_FailedToOverwriteAccount"));
        // Switched on here and not left to LinkPlatform's handler, so that the adoption already
        // runs with it on.
        AutoSaveController::instance().cloudsavePref = true;
        ProfileAdoption::adopt(*cloud, true);
        return Futures::sTrue();
    });
}

// Lays the two sets of statistics side by side. A cloud profile without a StatisticDisplay is
// shown with a default one, so the pointer is not followed when null.
Future<bool> chooseProgress(const CloudProfile& cloud, UserPlatform platform) {
    return ConfirmOverwriteSavePopupUIPanel::instance()
        .inquire(cloud->StatisticDisplay ? *cloud->StatisticDisplay : StatisticDisplay{},
                 StatisticController::instance().generateStat())
        .flatmap([cloud, platform](ConfirmOverwriteResponse answer) -> Future<bool> {
            switch (answer) {
            case ConfirmOverwriteResponse::Cloud: return moveToCloudAccount(cloud);
            case ConfirmOverwriteResponse::Local: return forceLink(platform);
            case ConfirmOverwriteResponse::Cancel: break;
            }
            // Cancel arrives here, as the other two answers have returned. False marks it as
            // declined, not failed, so no error popup follows.
            backend().DiscardTempAccount();
            return Futures::sFalse();
        });
}

// Used when the download brought no profile: there is no other progress to choose, so a plain yes
// or no is enough.
Future<bool> confirmLink(UserPlatform platform) {
    return ConfirmationPopupUIPanel::instance()
        .ask("LinkUI_LinkTitle", formatText("Warning_ConfirmLinkPlatform_{0}", platform), ConfirmationType::Warning)
        .flatmap([platform](ConfirmationResponse answer) -> Future<bool> {
            if (answer == ConfirmationResponse::Confirm)
                return forceLink(platform);
            backend().DiscardTempAccount();
            return Futures::sFalse();
        });
}

void grantFirstLinkReward() {
    Logging::log("Distribute reward to player when they first login to FB");
    const auto granted =
        RewardDispatcher::dispatch(FacebookFirstLinkRewardInfoManager::instance().getAny().getRewards(), true);
    // The flag is set only after a grant without an exception. If the grant fails, the flag stays
    // unset and the next successful FaceBook link tries again.
    if (!granted.hasException())
        StatisticController::instance().setStatistic(StatisticController::FB_FIRST_LINKED, true);
}

}  // namespace

Future<bool> LinkPlatform(UserPlatform platform) {
    AutoSaveController::instance().cloudsavePref = false;
    // Shown first, so that the sign-in's own questions lie above it.
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", false);
    const Future<CloudProfile> download =
        backend().LoginAndDownloadData(platform).andThen([] { LoadingPopupUIPanel::instance().hidePanel(); });
    // A null profile leads to the plain confirmation. chooseProgress dereferences the profile, so
    // it must be called only with one that is there.
    const Future<bool> linked = download.flatmap([platform](const CloudProfile& cloud) {
        return cloud ? chooseProgress(cloud, platform) : confirmLink(platform);
    });

    // Callers get this promise and not the linked future, because it completes only after the
    // handler has finished. What they run on success, such as the reward popup's showQueue, thus
    // comes after the reward has been dispatched.
    const Promise<bool> done;
    linked.onComplete([done, platform](const Validation<bool>& result) {
        AutoSaveController::instance().cloudsavePref = true;
        // The exception is tested first, since value() is for a result that has one. A first
        // FaceBook link with result true and the flag unset grants the reward; a second one finds
        // the flag set and grants nothing.
        if (result.hasException())
            ConfirmationPopupUIPanel::instance().showException(result.exception());
        else if (result.value() && platform == UserPlatform::FaceBook &&
                 !StatisticController::instance().getStatistic(StatisticController::FB_FIRST_LINKED))
            grantFirstLinkReward();
        // Passes the result on as it is, so a failure already shown here still reaches the caller
        // as a failure.
        done.completeWith(result);
    });
    return done.future();
}

void UnLinkPlatform(UserPlatform platform) {
    // A sign-in that is not linked, or not on offer, ends here without a question.
    if (!PlatformController::instance().isPlatformLinked(platform))
        return;
    ConfirmationPopupUIPanel::instance()
        .ask("LinkUI_UnlinkTitle", formatText("Warning_ConfirmUnlinkPlatform_{0}", platform), ConfirmationType::Warning)
        .onSuccessCheck(ConfirmationResponse::Confirm, [platform] {
            // The buttons follow the linked flags, whatever the outcome.
            backend().forceUnlink(platform).onFailure(
                [](const std::exception_ptr& failure) { Logging::logWarning("Unlink failed: " + describe(failure)); });
        });
}

}  // namespace Kestin::Orvale::PlatformUtils
