#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/config/tables/ProductInfo.h"
#include "game/shop/packages/PackageRecord.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZuEngine {
template <class K, class V>
class KeyedSet;
template <class T>
class MutableSeq;
}  // namespace ZuEngine

namespace Kestin::Orvale {

class BannerElement;
class CurrencyItemElement;
class ShopBundleProductElement;
class ShopDailyRewardProductElement;
class ShopProductElement;
class ShopSubscriptionProductElement;
struct DailyRewardInfo;
struct ProductInfo;

/// The rows of one category of the product table, made once.
class ShopStaticProductSection final : public UIElement {
public:
    using MakeRow = std::function<std::shared_ptr<ShopProductElement>(const ProductInfo&)>;

    ShopStaticProductSection(ProductCategory category, const MakeRow& makeRow);

private:
    UISequence<ShopProductElement>& list;
};

/// The subscriptions sold in one category.
class ShopSubscriptionSection final : public UIElement {
public:
    explicit ShopSubscriptionSection(ProductCategory productCategory);

private:
    ProductCategory productCategory;
    UISequence<ShopSubscriptionProductElement>& list;
};

/// The shop: a page of sections of products, the player's currencies, the offer wall and the current offer. It is
/// made once, before the save is read, and follows the controllers from then on.
class ShopUIPanel final : public AnimatedUIPanelElement {
public:
    static ShopUIPanel& instance();

    void hidePanel() override;
    /// For a screen that opens over the shop with a close of its own where the shop's stands, as the calendars do: the
    /// shop's goes until that screen has hidden.
    void hideCloseUnder(UIPanelElement& over) { over.hideWhileShown(cancelButton); }

    /// Whether a product belongs among the one-time products that are still on offer, bought or not.
    static bool isOneTimeOffer(const std::string& productId);
    /// The one-time products listed now, in the set's order.
    std::vector<std::string> oneTimeProductIds() const;

private:
    using ProductSet = KeyedSet<std::string, const ProductInfo*>;
    using BundleRows = MutableSeq<std::shared_ptr<ShopBundleProductElement>>;

    ShopUIPanel();

    bool destructibleInLowSpec() const override { return true; }
    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onPanelTweenFinish(const std::string& tweenId) override;

    void onIapInitialized();
    void onPackageUpdated(const PackagePtr& record);
    void onClickedOfferwall();
    void addOneTimeProductToSet(const std::string& productId);
    void removeOneTimeProductFromSet(const std::string& productId);
    void upsertOneTimeProduct(const std::string& productId);
    /// Keeps the rows of a one-time section in the set's order.
    void syncOneTimeRows(ProductCategory category, BundleRows& rows);
    void showOneTimeSections();
    void rebuildDailyReward(DailyRewardType type);

    TweenElement& topBar = attach<TweenElement>("topBar");
    UISequence<CurrencyItemElement>& currencies;  // the worlds' money, whose amounts run longer than the tokens'
    UISequence<CurrencyItemElement>& tokens;
    ButtonElement& cancelButton;
    ScrollRectElement& scrollView = attach<ScrollRectElement>();
    UIElement& warning = attach<UIElement>("Warning");
    UISequence<ShopBundleProductElement>& bundleList;
    ShopStaticProductSection& hardcurrencyList;
    ShopSubscriptionSection& dailyDeliverySection;
    UISequence<ShopBundleProductElement>& addonList;
    UISequence<ShopDailyRewardProductElement>& dailyRewardList;
    ShopStaticProductSection& dragonSoulList;
    ShopStaticProductSection& boostList;
    ShopStaticProductSection& instantCashList;
    ShopStaticProductSection& chestList;
    UIElement& researchGroup = attach<UIElement>("Research");
    ShopStaticProductSection& researchPackList;
    ShopStaticProductSection& researchBundleList;
    SubUIElement<BannerElement>& offerwall;
    ButtonElement& package = attach<ButtonElement>("Package");
    CountdownTimer& packageTimer = package.attach<CountdownTimer>();

    std::shared_ptr<ProductSet> oneTimeProductSet;
    std::shared_ptr<BundleRows> bundleRows;
    std::shared_ptr<BundleRows> addonRows;
    std::shared_ptr<MutableSeq<std::shared_ptr<ShopDailyRewardProductElement>>> dailyRewardRows;
    bool iapInitialized = false;
    ZuEngine::TaskCancelAction scrollTask;

    Registration onIapInitializeReg;
    Registration onPurchaseRecordChangedReg;
    Registration onUnlockAwakenAddon;
    Registration onUnlockBountyAddon;
    Registration onUnlockResearchItem;
    Registration onGalleryAwakenReg;
    Registration onBundleSeqReg;
    Registration onDailyRewardSeqReg;
    Registration onPackageReg;
    Registration packageIapReg;
};

}  // namespace Kestin::Orvale
