/*
 * Indexes the shop's rows after loading and follows the ids by which one shop row refers to
 * another. Catalog entries are indexed by store id and products by category; both indexes hold
 * pointers into the loaded rows, so those rows must stay in place. Rewards, subscriptions and
 * packages keep only a product id and look the product up on each call.
 */
#include "game/config/core/TimeResolver.h"
#include "game/config/tables/DailyRewardInfo.h"
#include "game/config/tables/PackageInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace Kestin::Orvale {

const IapCatalog& IapCatalogManager::getWithStoreID(const std::string& storeId) const {
    const auto found = storeDict.find(storeId);
    if (found == storeDict.end())
        InfoErrors::failMissingKey(typeid(*this), storeId);
    return *found->second;
}

void IapCatalogManager::onLoadComplete() {
    for (const auto& product : rows) {
        // Checked before the insertion, so that no product is ever indexed under an empty id.
        if (product.storeId().empty())
            throw ArgumentNullException(formatText("The product {0} has no store id.", product.productId));
        // try_emplace keeps the first product and reports the second, which turns a shared store
        // id into a load error instead of a silent replacement.
        if (!storeDict.try_emplace(product.storeId(), &product).second)
            throw DuplicateKeyException(formatText("Two products have the store id {0}.", product.storeId()));
    }
}

const std::vector<const ProductInfo*>& ProductInfoManager::lookup(ProductCategory category) const {
    // Static because the method returns a reference, which must stay valid for a category without
    // products.
    static const std::vector<const ProductInfo*> none;
    const auto found = byCategory.find(category);
    return found == byCategory.end() ? none : found->second;
}

void ProductInfoManager::onLoadComplete() {
    for (const auto& product : rows)
        byCategory[product.category].push_back(&product);
}

const ProductInfo* ProductDisplayInfo::getProductInfo() const {
    return ProductInfoManager::instance().tryGetValue(productId);
}

const ProductInfo* DailyRewardInfo::getProductInfo() const {
    return ProductInfoManager::instance().tryGetValue(productId);
}

const ProductInfo* SubscriptionInfo::productInfo() const {
    const ProductInfo* product = ProductInfoManager::instance().tryGetValue(productId);
    // The error is only logged: the caller still receives null and has to test for it.
    if (!product)
        LogUtil::logException(
            std::make_exception_ptr(ArgumentOutOfRangeException("Invalid subscription product Id " + productId)));
    return product;
}

int PackageInfo::getCoolDown() const {
    // Decoded on every call, so a change of the debug switch takes effect at once. The debug
    // effect time of 15 outlasts this 5.
    return useDebugDurations ? 5 : TimeResolver::decodeTime(coolDown);
}

int PackageInfo::getEffectTime() const {
    return useDebugDurations ? 15 : TimeResolver::decodeTime(effectTime);
}

const PackageInfo* PackageInfo::nextPurchasedInfo() const {
    return PackageInfoManager::instance().tryGetValue(purchasedNext);
}

const PackageInfo* PackageInfo::nextRejectedInfo() const {
    return PackageInfoManager::instance().tryGetValue(rejectedNext);
}

const ProductInfo* PackageInfo::productInfo() const {
    return ProductInfoManager::instance().get(productId);
}

}  // namespace Kestin::Orvale
