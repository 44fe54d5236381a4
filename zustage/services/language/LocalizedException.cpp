/*
 * Builds the failures that carry a fixed text key, and translates that key when the message is
 * read. The factories do no lookup themselves, so they can be called before a language is set.
 * Each returns a new object by value.
 */
#include "zustage/services/language/LocalizedException.h"

#include "zuengine/foundation/containers/LocalizationKey.h"

namespace ZuStage {

std::string LocalizedException::message() const {
    // BypassLocalizedException overrides this to return the field as it is, since there it holds
    // finished text instead of a key.
    return ZuEngine::LocalizationKey(localizedMessage).localized();
}

LocalizedException LocalizedException::Generic() {
    return LocalizedException("Exception_Generic");
}

LocalizedException LocalizedException::InvalidPlatform() {
    return LocalizedException("Exception_InvalidPlatform");
}

LocalizedException LocalizedException::InvalidOperation() {
    return LocalizedException("Exception_InvalidOperation");
}

LocalizedException LocalizedException::NotEnoughQuantity() {
    return LocalizedException("Exception_NotEnoughQuantity");
}

LocalizedException LocalizedException::NetworkError() {
    return LocalizedException("Exception_WebRequest_NetworkError");
}

LocalizedException LocalizedException::HttpError() {
    // HttpStatusException copies this object as its base, so a change of key here also changes
    // what the player reads for a failing status.
    return LocalizedException("Exception_WebRequest_HttpError");
}

LocalizedException LocalizedException::InternalServerError() {
    return LocalizedException("Exception_InternalServerError");
}

LocalizedException LocalizedException::DailyLimitAdBoost() {
    return LocalizedException("Exception_DailyLimit_AdBoost_watchAd");
}

LocalizedException LocalizedException::DailyLimitBountyMissionTicketsAds() {
    return LocalizedException("Exception_DailyLimit_BountyMission_ticketsAds");
}

LocalizedException LocalizedException::DailyLimitBountyMissionResetListAds() {
    return LocalizedException("Exception_DailyLimit_BountyMission_resetListAds");
}

LocalizedException LocalizedException::SelectTowerUsingAllWarning() {
    // The one key here without the "Exception_" prefix.
    return LocalizedException("SelectTowerUI_Using_All_Warning");
}

}  // namespace ZuStage
