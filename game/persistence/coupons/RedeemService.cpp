#include "game/persistence/coupons/RedeemService.h"

#include "game/persistence/backend/ServiceEndpoint.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/services/web/WebRequestClient.h"

namespace Kestin::Orvale::RedeemService {

using namespace RedeemPackageProtocol;

Future<std::vector<std::string>> redeemPackage(const std::string& redeemCode, const std::string& userId) {
    return Futures::exceptionToFailure([&] {
        ZuServerRequestClient& client = ZuServerRequestClient::instance();
        if (!client.hasAuthorizationToken())
            client.setAuthorizationToken(ServiceEndpoint::authorizationToken());
        const std::string address = ServiceEndpoint::getEndpoint(ServiceEndpoint::serviceMode()) + "/redeemPackage";
        return client
            .makeRequest<CouponPackageRecord>(HTTPRequest::POST, address, RedeemPackageRequest{redeemCode, userId})
            .map([](const CouponPackageRecord& package) { return package.rewards; });
    });
}

}  // namespace Kestin::Orvale::RedeemService
