#pragma once

#include <functional>
#include <map>
#include <string>

namespace Platform {

/// What the store says of a product that it sells.
struct StoreProduct {
    enum class Type { Consumable, NonConsumable, Subscription };

    std::string storeId;
    Type type = Type::Consumable;
    std::string currencyCode;
    double price = 0;
    std::string priceText;
};

/// The shop that takes real money. Its answers arrive on the main thread, in a later frame.
class IStore {
public:
    using Catalogue = std::map<std::string, StoreProduct::Type>;  // by store id
    using ProductHandler = std::function<void(const StoreProduct&)>;

    enum class PurchaseResult { Bought, Cancelled, Failed };

    virtual ~IStore() = default;

    /// Hears of the lasting products that were bought before, once the store is initialised.
    virtual void setRestoreHandler(ProductHandler handler) = 0;
    virtual void initialize(Catalogue catalogue, std::function<void(bool succeeded)> onDone) = 0;
    virtual bool isInitialized() const = 0;

    /// Empty until the store is initialised, and for a product that it does not know.
    virtual std::string priceText(const std::string& storeId) const = 0;
    virtual void purchase(const std::string& storeId,
                          std::function<void(PurchaseResult, const StoreProduct&)> onDone) = 0;
};

}  // namespace Platform
