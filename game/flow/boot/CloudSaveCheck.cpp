#include "game/flow/boot/CloudSaveCheck.h"

#include "game/flow/entry/ClientMain.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/persistence/save/screens/ConfirmOverwriteSavePopupUIPanel.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/persistence/statistics/StatisticsRecord.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale::CloudSaveCheck {
namespace {

using CloudProfile = PlayFabController::CloudProfile;

/// Once a run: the popup of a damaged save may have asked already. A first login that failed is tried again by the
/// backend every few seconds, so a later check, such as at a reset of the player, asks whether one has succeeded since.
Future<bool> Login() {
    static Future<bool> loggedIn;
    if (!ClientMain::allowBackend())
        return Futures::sFalse();
    if (loggedIn && loggedIn.isCompleted() && !(loggedIn.isSuccess() && loggedIn.value()))
        return Futures::success(PlayFabController::instance().activeClient().IsClientLoggedIn());
    if (loggedIn)
        return loggedIn;
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    loggedIn = PlayFabController::instance().initLogin().andThen([] { LoadingPopupUIPanel::instance().hidePanel(); });
    return loggedIn;
}

bool isPlayedLonger(const ProfileData& cloud) {
    return cloud.Statistics &&
           cloud.Statistics->totalActivePlayTime > StatisticController::instance().totalActivePlayTime;
}

Future<bool> askWhichToKeep(const CloudProfile& cloud) {
    return ConfirmOverwriteSavePopupUIPanel::instance()
        .inquire(*cloud, StatisticController::instance().generateStat())
        .flatmap([cloud](ConfirmOverwriteResponse answer) -> Future<bool> {
            switch (answer) {
            case ConfirmOverwriteResponse::Cloud: return takeCopy(cloud);
            case ConfirmOverwriteResponse::Local:
                PlayFabController::instance().DiscardTempAccount();
                AutoSaveController::instance().uploadsHeld = false;  // a new account, whose cloud is empty
                return PlayFabController::instance().resetPlayerData();
            case ConfirmOverwriteResponse::Cancel: break;
            }
            // Neither copy was chosen: the longer one in the cloud is kept from being overwritten for this run.
            PlayFabController::instance().DiscardTempAccount();
            return Futures::sFalse();
        });
}

Future<bool> compareWith(const CloudProfile& cloud) {
    if (!cloud) {
        AutoSaveController::instance().uploadsHeld = false;
        return Futures::failure(LocalizedException("Exception_PlayFab_FileNotFound"));
    }
    if (!isPlayedLonger(*cloud)) {
        AutoSaveController::instance().uploadsHeld = false;
        return Futures::sFalse();
    }
    return askWhichToKeep(cloud);
}

Future<bool> checkCloudSave(bool loggedIn) {
    // Offline there is no cloud to compare with, as the game expects: the local progress is played, and uploads stay
    // held, so that a longer copy there is not written over once a later login succeeds.
    if (!loggedIn) {
        Logging::log("Account Not Login: the cloud's copy is not compared");
        return Futures::sFalse();
    }
    return PlayFabController::instance().downloadCurrentCloudData().flatmap(compareWith);
}

}  // namespace

Future<> run() {
    AutoSaveController::instance().uploadsHeld = true;
    return Login().flatmap(checkCloudSave);
}

Future<CloudProfile> findCopy() {
    return Login()
        .flatmap([](bool loggedIn) {
            return loggedIn ? PlayFabController::instance().downloadCurrentCloudData()
                            : Futures::success(CloudProfile());
        })
        .recoverWith([](const std::exception_ptr& failure) {
            Logging::logException(failure);
            return Futures::success(CloudProfile());
        });
}

Future<bool> takeCopy(const CloudProfile& cloud) {
    SaveLoadHandler::ClearSaveQueue();
    AutoSaveController::instance().cloudsavePref = true;
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Saving", true);
    return SaveLoadHandler::requestSaveGame(*cloud, false).andThen([](const Validation<bool>& written) {
        if (!written.hasException()) {
            SaveLoadHandler::LoadFromLocalData();
            AutoSaveController::instance().uploadsHeld = false;
        }
        LoadingPopupUIPanel::instance().hidePanel();
    });
}

}  // namespace Kestin::Orvale::CloudSaveCheck
