#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <string>

namespace ZuStage {

/// A failure that the player is meant to read. It carries a text key and translates it whenever its message is read,
/// so one made before a change of language shows in the new language.
class LocalizedException : public ZuEngine::Exception {
public:
    explicit LocalizedException(std::string key) : localizedMessage(std::move(key)) {}

    std::string message() const override;
    const std::string& key() const { return localizedMessage; }

    static LocalizedException Generic();
    static LocalizedException InvalidPlatform();
    static LocalizedException InvalidOperation();
    static LocalizedException NotEnoughQuantity();
    static LocalizedException NetworkError();
    static LocalizedException HttpError();
    static LocalizedException InternalServerError();
    static LocalizedException DailyLimitAdBoost();
    static LocalizedException DailyLimitBountyMissionTicketsAds();
    static LocalizedException DailyLimitBountyMissionResetListAds();
    static LocalizedException SelectTowerUsingAllWarning();

protected:
    std::string localizedMessage;  // the key
};

/// A request that the server answered with a failing status: the player reads the text of HttpError, and a caller
/// that knows what the service means by a status can tell the player that instead.
class HttpStatusException : public LocalizedException {
public:
    explicit HttpStatusException(long status) : LocalizedException(HttpError()), status_(status) {}

    long status() const { return status_; }

private:
    long status_;
};

/// Carries a text that is already in the player's language.
class BypassLocalizedException : public LocalizedException {
public:
    explicit BypassLocalizedException(std::string localized) : LocalizedException(std::move(localized)) {}

    std::string message() const override { return localizedMessage; }
};

}  // namespace ZuStage
