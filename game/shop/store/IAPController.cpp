/*
 * Hands the product catalogue to the store, starts purchases and turns what the store reports into
 * rewards in the game. Purchases and restores share one delivery step, which finds the product by
 * its store id and lets the shop controller pay it out; only a purchase also goes to analytics and
 * asks for a save at once. init comes first, since it installs the restore handler and its success
 * fires the event that early callers wait on.
 */
#include "game/shop/store/IAPController.h"

#include "game/config/tables/ProductInfo.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/analytics/AnalyticsController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/shop/products/ShopController.h"
#include "game/world/costs/Cost.h"
#include "platform/device/Application.h"
#include "platform/services/Service.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {
namespace {

constexpr double retrySeconds = 30;

using Delivery = Validation<std::vector<RewardPtr>>;

IStore& store() {
    return Service<IStore>::get();
}

/// Nothing if the product lasts and the player has it already. A failure, such as a missing row, is logged.
std::optional<Delivery> deliver(const StoreProduct& product, bool showQueue) {
    std::optional<Delivery> delivery;
    try {
        ShopController& shop = ShopController::instance();
        const std::string& productId = IapCatalogManager::instance().getWithStoreID(product.storeId).productId;
        // A lasting product with a purchase count of 1 stops here, and handlePurchase takes that
        // as success. Products of other types are delivered whatever their count.
        if (product.type == StoreProduct::Type::NonConsumable && shop.getProductPurchasedCount(productId) > 0)
            return std::nullopt;
        delivery = shop.deliver(ProductInfoManager::instance().at(productId), showQueue);
    } catch (const Exception&) {
        delivery = Delivery::failure(std::current_exception());
    }
    // Delivery has a value by now, from the shop or from the catch, so it can be dereferenced.
    if (delivery->hasException())
        Logging::logError(describe(delivery->exception()));
    return delivery;
}

Validation<bool> handlePurchase(const StoreProduct& product) {
    const std::optional<Delivery> delivery = deliver(product, false);
    // The player has the product already: the purchase succeeds with no event, no popup and no
    // save.
    if (!delivery)
        return Validation<bool>::success(true);
    AnalyticsController::instance().SendIAPPurchaseEvent({product, delivery->value()});
    ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    // A failed save is only logged; it does not change the result of the purchase.
    AutoSaveController::instance().Save(true).onFailure(
        [](const std::exception_ptr& failure) { Logging::logError(describe(failure)); });
    return delivery->map([](const std::vector<RewardPtr>&) { return true; });
}

void handleRestore(const StoreProduct& product) {
    // The result is dropped because deliver has already logged a failure. The queue is asked for
    // only on an ordinary screen with no tutorial running.
    deliver(product, isOrdinaryScreen(GameStateMachine::instance().currentState()) && !TutorialController::isActive());
    AutoSaveController::instance().SaveSoon();  // a restore pays nothing in the game, so no price saves it
}

}  // namespace

IAPController& IAPController::instance() {
    static auto& controller = *new IAPController;
    return controller;
}

Future<bool> IAPController::init() {
    IStore::Catalogue catalogue;
    for (const IapCatalog* row : IapCatalogManager::instance().allValues())
        catalogue.emplace(row->storeId(), static_cast<StoreProduct::Type>(row->productType));

    const Promise<bool> attempt;
    // Set before the store starts, so that a restore reported during the start finds its handler.
    store().setRestoreHandler(handleRestore);
    store().initialize(std::move(catalogue), [this, attempt](bool succeeded) {
        if (!succeeded) {
            // The retry makes a promise of its own, while this attempt is rejected now and stays
            // so. Each failed run books the next: after two failures in a row, the third try
            // begins 30 seconds after the second failure. The empty handler is enough because the
            // caller of init was given only the first future.
            FrameTimeScheduler::Shared().addTask(retrySeconds, [this] { init().onFailure([] {}); });
            return attempt.reject(LocalizedException("Exception_Store_Unavailable"));
        }
        attempt.resolve(true);
        // Waiting actions run after the attempt is resolved. Clearing the event then makes sure
        // that none of them runs a second time.
        onInitialized.fire();
        onInitialized.clear();
    });
    return attempt.future();
}

bool IAPController::isInitialized() const {
    return store().isInitialized() && Application::isNetworkReachable();
}

Registration IAPController::registerOnInitialized(std::function<void()> action) {
    // Only the store is asked here, not the network, so an action may run while isInitialized
    // gives false.
    if (!store().isInitialized())
        return onInitialized.registerOnce(std::move(action));
    action();
    return nullptr;
}

Future<bool> IAPController::initiatePurchase(const IapCatalog& row) {
    const Promise<StoreProduct> answer;
    store().purchase(row.storeId(), [answer](IStore::PurchaseResult result, const StoreProduct& product) {
        if (result == IStore::PurchaseResult::Bought)
            answer.resolve(product);
        else if (result == IStore::PurchaseResult::Cancelled)
            answer.reject(LocalizedException("Exception_Store_Cancelled"));
        else
            answer.reject(LocalizedException("Exception_Store_Unavailable"));
    });
    // Delivery is chained to the store's answer, so the future settles after handlePurchase has
    // run. A cancelled or failed purchase skips delivery and carries its exception to the caller.
    return ThreadUtil::currentThreadResolve(answer.future()).flatmap(handlePurchase);
}

std::string IAPController::fetchProductLocalizedPrice(const std::string& productId) const {
    // An empty text means that the store has no price to show, and the product table is used
    // instead.
    if (std::string text = store().priceText(IapCatalogManager::instance().at(productId).storeId()); !text.empty())
        return text;
    const auto* cost = ProductInfoManager::instance().at(productId).getCost()->as<IapCost>();
    if (!cost)
        throw InvalidCastException(productId + " is not sold for money.");
    return formatText("${0}", cost->displayCost);
}

}  // namespace Kestin::Orvale
