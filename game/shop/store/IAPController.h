#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/SmartEvent.h"

#include <functional>
#include <string>

namespace Kestin::Orvale {

struct IapCatalog;

/// Connects the shop to the store, for the products that cost real money.
class IAPController {
public:
    static IAPController& instance();

    /// Gives the first attempt; a failed one is repeated until the store answers.
    Future<bool> init();
    /// The store is ready and the network can be reached.
    bool isInitialized() const;
    /// Runs the action once: now if the store is ready, and then there is no registration; else when it is.
    Registration registerOnInitialized(std::function<void()> action);

    /// Succeeds once the product has been bought and delivered.
    Future<bool> initiatePurchase(const IapCatalog& row);
    /// The store's price text, or else the table's price in dollars.
    std::string fetchProductLocalizedPrice(const std::string& productId) const;

private:
    IAPController() = default;

    SmartEvent<> onInitialized;
};

}  // namespace Kestin::Orvale
