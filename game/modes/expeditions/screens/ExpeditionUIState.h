#pragma once

#include <boost/describe/enum.hpp>

namespace Kestin::Orvale {

/// What the expedition screen, and the expedition button of the world map, show of the first trip under way.
BOOST_DEFINE_ENUM_CLASS(ExpeditionUIState, Selection, InProgress, Finish)

}  // namespace Kestin::Orvale
