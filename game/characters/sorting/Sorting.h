#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Kestin::Orvale {

/// The orders of character lists: by level, rarity, place in the table, and damage a second.
BOOST_DEFINE_FIXED_ENUM_CLASS(Sorting, std::uint8_t, LV, STAR, ID, DPS)

}  // namespace Kestin::Orvale
