#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"

#include <map>
#include <string>
#include <vector>

// What the shop sells: the products, their ids in the store, their popups and the subscriptions.
namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(ProductCategory, Addon, Boost, Bundles, Chest, DailyDelivery, DailyReward, AgentSoul,
                        HardCurrency, Hidden, InstantCash, Invasion, ResearchBundle, ResearchPack)
BOOST_DEFINE_ENUM_CLASS(StoreProductType, Consumable, NonConsumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(ClaimType, Daily, OneTime)

/// A product that is sold for real money.
struct IapCatalog {
    std::string productId;
    std::string androidStoreId;
    std::string iosStoreId;  // unused
    StoreProductType productType{};

    const std::string& storeId() const { return androidStoreId; }
};
BOOST_DESCRIBE_STRUCT(IapCatalog, (), (productId, androidStoreId, iosStoreId, productType))

class IapCatalogManager : public ConfigInfoManager<IapCatalogManager, IapCatalog, &IapCatalog::productId> {
public:
    /// Throws KeyNotFoundException.
    const IapCatalog& getWithStoreID(const std::string& storeId) const;

    void onLoadComplete();

private:
    std::map<std::string, const IapCatalog*> storeDict;
};

struct ProductInfo {
    std::string productId;
    std::string cost;
    bool oneTimePurchase = false;
    std::vector<std::string> firstPurchaseRewards;  // on top of the others
    std::vector<std::string> rewards;
    ProductCategory category{};

    const CostPtr& getCost() const;
    const std::vector<RewardPtr>& getFirstPurchaseRewards() const;
    const std::vector<RewardPtr>& getRewards() const;
    bool isBundle() const { return rewards.size() > 1; }

private:
    Decoded<CostPtr> decodedCost;
    Decoded<std::vector<RewardPtr>> decodedFirstPurchaseRewards;
    Decoded<std::vector<RewardPtr>> decodedRewards;
};
BOOST_DESCRIBE_STRUCT(ProductInfo, (), (productId, cost, oneTimePurchase, firstPurchaseRewards, rewards, category))

class ProductInfoManager : public ConfigInfoManager<ProductInfoManager, ProductInfo, &ProductInfo::productId> {
public:
    /// The products of a section of the shop, in the order of the table.
    const std::vector<const ProductInfo*>& lookup(ProductCategory category) const;

    void onLoadComplete();

private:
    std::map<ProductCategory, std::vector<const ProductInfo*>> byCategory;
};

/// The popup of a featured product.
struct ProductDisplayInfo {
    std::string productId;
    std::string popupPath;
    std::vector<RewardType> featureRewardTypes;  // the product's other rewards are listed apart

    /// Null if the id names no product.
    const ProductInfo* getProductInfo() const;
};
BOOST_DESCRIBE_STRUCT(ProductDisplayInfo, (), (productId, popupPath, featureRewardTypes))

class ProductDisplayinfoManager
    : public ConfigInfoManager<ProductDisplayinfoManager, ProductDisplayInfo, &ProductDisplayInfo::productId> {};

struct SubscriptionInfo {
    SubscriptionType type{};
    ClaimType claimType{};
    std::string productId;
    std::vector<std::string> rewards;  // of one claim

    const std::vector<RewardPtr>& getRewards() const;
    /// Null, after a failure in the log, if the id names no product.
    const ProductInfo* productInfo() const;

private:
    Decoded<std::vector<RewardPtr>> decodedRewards;
};
BOOST_DESCRIBE_STRUCT(SubscriptionInfo, (), (type, claimType, productId, rewards))

class SubscriptionInfoManager
    : public ConfigInfoManager<SubscriptionInfoManager, SubscriptionInfo, &SubscriptionInfo::type> {};

}  // namespace Kestin::Orvale
