#pragma once

#include "game/config/tables/ProductInfo.h"

#include <string>

namespace Kestin::Orvale {

/// The product of that row at another price. It is made anew, since a copy would keep the price that a row of the
/// shop has decoded already.
inline ProductInfo pricedAt(const ProductInfo& sold, std::string cost) {
    ProductInfo product;
    product.productId = sold.productId;
    product.cost = std::move(cost);
    product.rewards = sold.rewards;
    product.category = sold.category;
    return product;
}

}  // namespace Kestin::Orvale
