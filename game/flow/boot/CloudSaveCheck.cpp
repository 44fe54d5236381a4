#include "game/flow/boot/CloudSaveCheck.h"

#include "game/flow/entry/ClientMain.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/persistence/statistics/StatisticsRecord.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale::CloudSaveCheck {
namespace {

using CloudProfile = PlayFabController::CloudProfile;

Future<bool> Login() {
    if (!ClientMain::allowBackend())
        return Futures::sFalse();
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    return PlayFabController::instance().initLogin().andThen([] { LoadingPopupUIPanel::instance().hidePanel(); });
}

bool isPlayedLonger(const ProfileData& cloud) {
    return cloud.Statistics &&
           cloud.Statistics->totalActivePlayTime > StatisticController::instance().totalActivePlayTime;
}

Future<bool> compareWith(const CloudProfile& cloud) {
    AutoSaveController::instance().uploadsHeld = cloud && isPlayedLonger(*cloud);
    if (!cloud)
        return Futures::failure(LocalizedException("Exception_PlayFab_FileNotFound"));
    return Futures::sFalse();
}

Future<bool> checkCloudSave(bool loggedIn) {
    if (!loggedIn)
        return Futures::failure("Account Not Login");
    return PlayFabController::instance().downloadCurrentCloudData().flatmap(compareWith);
}

}  // namespace

Future<> run() {
    AutoSaveController::instance().uploadsHeld = true;
    return Login().flatmap(checkCloudSave);
}

}  // namespace Kestin::Orvale::CloudSaveCheck
