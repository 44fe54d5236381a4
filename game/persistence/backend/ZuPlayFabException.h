#pragma once

#include "game/Prelude.h"
#include "platform/services/backend/BackendError.h"
#include "zustage/services/language/LocalizedException.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// The failure of a call to the backend.
class ZuPlayFabException : public LocalizedException {
public:
    explicit ZuPlayFabException(BackendErrorCode code)
        : LocalizedException("Exception_PlayFab_" + nameOf(code)), code(code) {}

    BackendErrorCode errorCode() const { return code; }

    static bool hasCode(const std::exception_ptr& failure, BackendErrorCode code) {
        const auto* refusal = exceptionAs<ZuPlayFabException>(failure);
        return refusal && refusal->code == code;
    }

private:
    BackendErrorCode code;
};

/// A cloud script has crashed, which is the code 500, or has refused with a code of its own. Not for the player's eyes.
class PlayFabWebException : public Exception {
public:
    PlayFabWebException(int code, std::string message, std::string stackTrace = {})
        : Exception(std::move(message)), code(code), _stackTrace(std::move(stackTrace)) {}

    int errorCode() const { return code; }
    /// Of the script.
    const std::string& stackTrace() const { return _stackTrace; }

private:
    int code;
    std::string _stackTrace;
};

}  // namespace Kestin::Orvale
