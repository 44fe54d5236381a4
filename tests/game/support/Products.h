#pragma once

#include "game/config/tables/ProductInfo.h"
#include "platform/local/store/LocalStore.h"
#include "platform/services/Service.h"

#include <memory>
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

/// Installs a fresh store on this machine, as the program does before its first scene: not ready until IAPController
/// initializes it, then selling every product at `dollars`, and its checkout buys or declines as `buys` says.
inline void installStore(double dollars, bool buys = false) {
    Platform::Service<Platform::IStore>::install(std::make_shared<Platform::LocalStore>(
        [buys](const Platform::StoreProduct&, const std::function<void(bool)>& answer) { answer(buys); },
        [dollars](const std::string&) { return dollars; }));
}

}  // namespace Kestin::Orvale
