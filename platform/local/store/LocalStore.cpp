/*
 * Plays the part of a shop: initialize fills the product table, purchase asks the player through
 * the sheet, and restore reports what the preferences say is owned. A purchase finds only products
 * of a catalogue that was served, so initialize comes first. The restore handler has to be set
 * before the queued restore runs, or nothing is reported.
 */
#include "platform/local/store/LocalStore.h"

#include "platform/device/Preferences.h"
#include "platform/local/recording/ServiceJournal.h"

namespace Platform {
namespace {

std::string ownedKey(const StoreProduct& product) {
    return "LocalStore_Owns_" + product.storeId;
}

}  // namespace

void LocalStore::initialize(Catalogue catalogue, std::function<void(bool)> onDone) {
    answerLater("initialize", [this, catalogue = std::move(catalogue), onDone = std::move(onDone)](Fate fate) {
        if (fate != Fate::Served)
            return onDone(false);
        for (const auto& [storeId, type] : catalogue) {
            const double price = priceOf(storeId);
            products[storeId] = {storeId, type, "USD", price, fmt::format("${:.2f}", price)};
        }
        initialized = true;
        later([this] { restore(); });
        onDone(true);
    });
}

void LocalStore::restore() {
    for (const auto& [storeId, product] : products)
        if (onRestored && Preferences::getInt(ownedKey(product), 0) != 0)
            onRestored(product);
}

std::string LocalStore::priceText(const std::string& storeId) const {
    const auto product = products.find(storeId);
    return product == products.end() ? "" : product->second.priceText;
}

void LocalStore::purchase(const std::string& storeId, std::function<void(PurchaseResult, const StoreProduct&)> onDone) {
    answerLater("purchase", [this, storeId, onDone = std::move(onDone)](Fate fate) {
        const auto found = products.find(storeId);
        // The exchange stands last so that it runs only if the other checks pass; a failed or
        // unknown purchase thus leaves `asking` alone. While a sheet is open, a second purchase
        // fails here.
        if (fate != Fate::Served || found == products.end() || std::exchange(asking, true))
            return onDone(PurchaseResult::Failed, {.storeId = storeId});

        showSheet(found->second, [this, product = found->second, onDone](bool buy) {
            asking = false;
            later([=] {
                // Only a non-consumable leaves a mark for restore to find; another product is
                // merely reported as bought.
                if (buy && product.type == StoreProduct::Type::NonConsumable) {
                    Preferences::setInt(ownedKey(product), 1);
                    Preferences::save();
                }
                ServiceJournal::record("store", (buy ? "bought " : "cancelled ") + product.storeId);
                onDone(buy ? PurchaseResult::Bought : PurchaseResult::Cancelled, product);
            });
        });
    });
}

}  // namespace Platform
