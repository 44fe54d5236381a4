/*
 * Handles consent to tracking. ZuMobileUtil remembers the answer and, while it is Unknown, runs
 * the optional action and then ZuAppTracking's request, which stays open until onRequestCompleted
 * delivers a status.
 */
#include "game/persistence/consent/ZuMobileUtil.h"

#include "zuengine/concurrent/Futures.h"
#include "zustage/concurrent/executor/ThreadUtil.h"

namespace Kestin::Orvale {
namespace {

// Empty until the first request, which lets onRequestCompleted ignore a status that nobody asked
// for.
std::optional<Promise<ConsentState>>& requestPromise() {
    static auto& promise = *new std::optional<Promise<ConsentState>>;
    return promise;
}

}  // namespace

ConsentState ZuAppTracking::getAuthorizationStatus() {
    return getConsentState(ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusNotDetermined);
}

ConsentState ZuAppTracking::getConsentState(ATTrackingManagerAuthorizationStatus status) {
    const int number = static_cast<int>(status);
    if (number < 0 || number > 3)
        throw ArgumentOutOfRangeException("There is no such authorisation status.");
    // The two enums run in opposite orders: NotDetermined 0 gives Unknown 3, Restricted 1
    // NotApplicable 2, Denied 2 NoConsent 1, Authorized 3 HasConsent 0. Reordering either one
    // breaks this.
    return static_cast<ConsentState>(3 - number);
}

Future<ConsentState> ZuAppTracking::requestAuthorization() {
    // An open promise is shared; a completed one already has its answer, so a new request needs a
    // new promise.
    if (!requestPromise() || requestPromise()->isCompleted())
        requestPromise().emplace();
    return ThreadUtil::currentThreadResolve(requestPromise()->future());
}

void ZuAppTracking::onRequestCompleted(ATTrackingManagerAuthorizationStatus status) {
    if (requestPromise())
        requestPromise()->resolve(getConsentState(status));
}

ZuMobileUtil& ZuMobileUtil::instance() {
    static auto& util = *new ZuMobileUtil;
    return util;
}

void ZuMobileUtil::setAppTrackingPreRequestAction(std::function<Future<bool>()> action) {
    preAppTrackingRequestAction = std::move(action);
}

Future<ConsentState> ZuMobileUtil::requestAppTrackingConsent() {
    if (appTrackingConsent != ConsentState::Unknown)
        return Futures::success(appTrackingConsent);
    // Without an action, a ready true starts the same chain. requestAuthorization takes no
    // argument, so the action's answer is not passed on to it.
    return (preAppTrackingRequestAction ? preAppTrackingRequestAction() : Futures::sTrue())
        .flatmap(ZuAppTracking::requestAuthorization)
        .map([this](ConsentState answer) { appTrackingConsent = answer; });
}

}  // namespace Kestin::Orvale
