#pragma once

#include <boost/describe/enum.hpp>

namespace Kestin::Orvale {

/// Where one entry of a list of claims stands: claimable now (or the mission in hand), still ahead, or paid.
BOOST_DEFINE_ENUM_CLASS(ClaimState, Current, Normal, Claimed)

}  // namespace Kestin::Orvale
