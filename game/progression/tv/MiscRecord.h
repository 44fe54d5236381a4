#pragma once

#include <boost/describe/class.hpp>

namespace Kestin::Orvale {

/// What the rating prompt remembers.
struct MiscRecord {
    bool shownRating = false;  // the player has rated, and is never asked again
    int lastRatingIndex = 0;   // the place in the standard login calendar when the player last answered
};
BOOST_DESCRIBE_STRUCT(MiscRecord, (), (shownRating, lastRatingIndex))

}  // namespace Kestin::Orvale
