/*
 * Pairs a currency with an amount of arbitrary size, and describes both fields to Boost so that
 * generic code can walk them by name.
 */
#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <utility>

namespace Kestin::Orvale {

class CurrencyReward;

/// How much the player holds of one currency.
struct CurrencyItem {
    CurrencyItem() = default;
    CurrencyItem(CurrencyType type, BigInteger amount) : type(type), amount(std::move(amount)) {}
    explicit CurrencyItem(const CurrencyReward& reward);

    CurrencyType type{};
    BigInteger amount;
};
// A new field must be added to this list too, or reflection will not see it.
BOOST_DESCRIBE_STRUCT(CurrencyItem, (), (type, amount))

using CurrencyPtr = std::shared_ptr<const CurrencyItem>;

}  // namespace Kestin::Orvale
