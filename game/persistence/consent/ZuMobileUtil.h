#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <functional>
#include <string>

namespace Kestin::Orvale {

enum class ConsentState { HasConsent, NoConsent, NotApplicable, Unknown };

/// The system's question whether the player may be tracked. A desktop has none: nothing needs to be asked, there is no
/// advertising identifier, and a request stays open until `onRequestCompleted` is called.
namespace ZuAppTracking {

enum class ATTrackingManagerAuthorizationStatus {
    ATTrackingManagerAuthorizationStatusNotDetermined,
    ATTrackingManagerAuthorizationStatusRestricted,
    ATTrackingManagerAuthorizationStatusDenied,
    ATTrackingManagerAuthorizationStatusAuthorized,
};

inline bool isNeedToRequestIDFA() {
    return false;
}
inline std::string getIDFA() {
    return {};
}
ConsentState getAuthorizationStatus();
ConsentState getConsentState(ATTrackingManagerAuthorizationStatus status);

/// Requests that are made while one is open share it.
Future<ConsentState> requestAuthorization();
void onRequestCompleted(ATTrackingManagerAuthorizationStatus status);

}  // namespace ZuAppTracking

/// Remembers the player's answer about tracking, and asks only while it is unknown, which on a desktop it never is.
class ZuMobileUtil {
public:
    static ZuMobileUtil& instance();

    /// Runs before the system asks; its failure fails the request.
    void setAppTrackingPreRequestAction(std::function<Future<bool>()> action);
    Future<ConsentState> requestAppTrackingConsent();

private:
    ZuMobileUtil() = default;

    ConsentState appTrackingConsent = ConsentState::NotApplicable;
    std::function<Future<bool>()> preAppTrackingRequestAction;
};

}  // namespace Kestin::Orvale
