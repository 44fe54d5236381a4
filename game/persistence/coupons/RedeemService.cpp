/*
 * Sends a coupon code and a user id to the web service and reduces the reply to its reward
 * strings. Token setup, request and translation of a refusal run inside one wrapper, so a throw on
 * the way to the request reaches the caller as a failed future too.
 */
#include "game/persistence/coupons/RedeemService.h"

#include "game/persistence/backend/ServiceEndpoint.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/language/LocalizedException.h"
#include "zustage/services/web/WebRequestClient.h"

namespace Kestin::Orvale::RedeemService {

using namespace RedeemPackageProtocol;

namespace {

constexpr long codeUnknownStatus = 404;

}  // namespace

Future<std::vector<std::string>> redeemPackage(const std::string& redeemCode, const std::string& userId) {
    return Futures::exceptionToFailure([&] {
        ZuServerRequestClient& client = ZuServerRequestClient::instance();
        // The client is shared, so a token that is already there stays in use, and one is fetched
        // only when there is none.
        if (!client.hasAuthorizationToken())
            client.setAuthorizationToken(ServiceEndpoint::authorizationToken());
        const std::string address = ServiceEndpoint::getEndpoint(ServiceEndpoint::serviceMode()) + "/redeemPackage";
        return client
            .makeRequest<CouponPackageRecord>(HTTPRequest::POST, address, RedeemPackageRequest{redeemCode, userId})
            .map([](const CouponPackageRecord& package) { return package.rewards; })
            .recoverWithException<HttpStatusException>(
                [](const HttpStatusException& refused) -> Future<std::vector<std::string>> {
                    // The service answers so for a code that it does not know and for a one-time code already used.
                    if (refused.status() == codeUnknownStatus)
                        return Futures::failure(LocalizedException("Exception_Redeem_CodeUnknown"));
                    // Other statuses go on unchanged: a 500 reaches the caller as
                    // HttpStatusException, a 404 as the localized exception.
                    return Futures::failure(refused);
                });
    });
}

}  // namespace Kestin::Orvale::RedeemService
