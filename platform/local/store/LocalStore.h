#pragma once

#include "platform/local/LocalService.h"
#include "platform/services/store/IStore.h"

namespace Platform {

/// A store that takes no money. It remembers the lasting products in the preferences, apart from the save, and
/// restores them at every start. Its operations are called "initialize" and "purchase".
class LocalStore final : public IStore, public LocalService {
public:
    /// Asks the player, and calls back once.
    using Sheet = std::function<void(const StoreProduct& product, std::function<void(bool buy)> onAnswer)>;
    /// In dollars.
    using PriceList = std::function<double(const std::string& storeId)>;

    LocalStore(Sheet showSheet, PriceList priceOf) : showSheet(std::move(showSheet)), priceOf(std::move(priceOf)) {}

    void setRestoreHandler(ProductHandler handler) override { onRestored = std::move(handler); }
    void initialize(Catalogue catalogue, std::function<void(bool)> onDone) override;
    bool isInitialized() const override { return initialized; }

    std::string priceText(const std::string& storeId) const override;
    void purchase(const std::string& storeId, std::function<void(PurchaseResult, const StoreProduct&)> onDone) override;

private:
    void restore();

    Sheet showSheet;
    PriceList priceOf;
    ProductHandler onRestored;
    std::map<std::string, StoreProduct> products;
    bool initialized = false;
    bool asking = false;
};

}  // namespace Platform
