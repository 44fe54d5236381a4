#pragma once

#include "game/config/core/Decoded.h"
#include "game/persistence/analytics/AnalyticsParams.h"
#include "game/progression/daily/DayEndTimer.h"
#include "game/shop/products/ProductID.h"
#include "game/shop/products/SubscriptionRecord.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/Variable.h"
#include "zuengine/observable/ObservableFwd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class NonConsumableReward;
class SubscriptionReward;
struct ProductInfo;
struct ProfileData;

/// Sells and delivers the products, and keeps what they leave behind: how often each was bought, the permanent
/// multipliers and the subscriptions.
class ShopController {
public:
    static ShopController& instance();

    /// Before all other controllers. The subscriptions come back once the clock is initialised.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    // Buying

    /// Once the player has confirmed: takes the price, through the store if it is real money, and delivers.
    Future<bool> initiatePurhcase(const ProductInfo& info);
    /// Grants a product that has been paid for, with its bonus if it is the first. A reward that fails does not stop
    /// the others. `showQueue` presents them at once in the shop, in the tower and in the invasion (whose badge shop
    /// sells there); else they wait in the popup's queue.
    Validation<std::vector<RewardPtr>> deliver(const ProductInfo& info, bool showQueue);
    /// Asks the received-items popup to show its queue.
    const Event<>& onShowQueue() const { return queueRequested; }
    /// A product was bought for tokens, and delivered.
    const Event<WyAnalyticsVirtualCurrencyBuyEventParam>& onTokenPurchase() const { return boughtForTokens; }

    MapPtr<std::string, int> productBoughtMap() const;
    int getProductPurchasedCount(const std::string& productId) const;

    // Permanent products. The multipliers are points that their readers add to others: 0 is none, and a grant adds 2.

    Validation<bool> giveNonConsumable(const NonConsumableReward& reward);
    SingleSeqPtr<int> foreverIncomeMultiplier() const;
    const IVariable<int>& foreverIdleMultiplier() const { return idlePoints; }
    SingleSeqPtr<int> invasionTokenMultiplier_Forever() const;

    // Subscriptions

    MapPtr<SubscriptionType, SubscriptionPtr> subscriptionMap() const;
    SingleSeqPtr<SubscriptionPtr> closestExpirySubscriptionSeq() const { return closestExpiry; }
    bool isSubscribing(SubscriptionType type) const;
    /// Starts the subscription. The caller collects its first day.
    Validation<bool> giveSubscription(const SubscriptionReward& reward);
    /// Grants the day's goods, once a local day.
    Validation<std::vector<RewardPtr>> collectSubscription(SubscriptionType type);

private:
    ShopController();

    void clearListener();
    void reset();

    Future<bool> processPurchase(const ProductInfo& info);
    Validation<std::vector<RewardPtr>> _deliver(const ProductInfo& info);
    void incrementProductCount(const std::string& productId);

    void createSubscriptionViews();
    void setupSubscriptionRecord(const std::vector<SubscriptionPtr>& records);
    void setSubscriptionScheduler(const SubscriptionRecord& record);
    void refreshSubscription(SubscriptionType type);
    void onDayEndRefresh();

    std::shared_ptr<MutableMap<std::string, int>> boughtCounts;
    std::shared_ptr<MutableSingleSeq<int>> incomePoints;
    Variable<int> idlePoints;
    std::shared_ptr<MutableSingleSeq<int>> invasionTokenPoints;
    SmartEvent<> queueRequested;
    SmartEvent<WyAnalyticsVirtualCurrencyBuyEventParam> boughtForTokens;

    std::shared_ptr<RecordSet<SubscriptionType, SubscriptionRecord>> subscriptions;
    SingleSeqPtr<SubscriptionPtr> closestExpiry;
    std::map<SubscriptionType, TaskCancelAction> expiryTasks;  // on server time
    DayEndTimer dayEnd{[this] { onDayEndRefresh(); }};
    Registration onSynchronizedReg;
};

}  // namespace Kestin::Orvale
