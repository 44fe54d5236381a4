#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Kestin::Orvale {

namespace RedeemPackageProtocol {

struct RedeemPackageRequest {
    std::string redeemCode;
    std::string userId;
};
BOOST_DESCRIBE_STRUCT(RedeemPackageRequest, (), (redeemCode, userId))

struct CouponPackageRecord {
    std::string redeemCode;
    bool reusable = false;
    std::vector<std::string> rewards;  // as the tables write them
};
BOOST_DESCRIBE_STRUCT(CouponPackageRecord, (), (redeemCode, reusable, rewards))

}  // namespace RedeemPackageProtocol

/// Redeems coupons on the game's own web service.
namespace RedeemService {

/// The rewards of the code, which the caller grants. Whatever goes wrong fails the future; a code that the service
/// does not know, or a one-time code already used, with "Exception_Redeem_CodeUnknown".
Future<std::vector<std::string>> redeemPackage(const std::string& redeemCode, const std::string& userId);

}  // namespace RedeemService

}  // namespace Kestin::Orvale
