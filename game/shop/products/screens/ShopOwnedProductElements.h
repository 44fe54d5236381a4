#pragma once

#include "game/shop/products/screens/ShopProductElement.h"
#include "zustage/ui/elements/CountdownTimer.h"

namespace Kestin::Orvale {

class BannerElement;
class NotifierElement;
struct DailyRewardInfo;
struct ResearchPackageCostInfo;
struct ResearchPackageInfo;
struct SubscriptionInfo;

/// The state of a shop row that is owned over time.
BOOST_DEFINE_ENUM_CLASS(SubscriptionState, NotOwned, Ready, Countdown)

/// A login calendar: bought, or free, and whether today's page waits. The shop replaces the row whenever the
/// calendar's record changes, so it reads the record once.
class ShopDailyRewardProductElement final : public ShopProductElement {
public:
    explicit ShopDailyRewardProductElement(const DailyRewardInfo& calendar);

    DailyRewardType type() const { return type_; }
    void onClickedButton() override;
    /// A calendar on sale shows once the store can sell it.
    void onIapInitialized() override;

private:
    void openCalendar() const;

    DailyRewardType type_;
    StateControl<SubscriptionState>& state = attach<StateControl<SubscriptionState>>();
    CountdownTimer& timer = attach<CountdownTimer>();
    Registration clockReg;
};

/// Research oil, for gems or, a limited number of times and dearer each time, for a game currency. The gem price is
/// the row's purchase button, which takes the base purchase road.
class ShopResearchPackProductElement final : public ShopItemProductElement {
public:
    explicit ShopResearchPackProductElement(const ProductInfo& info);

private:
    void UpdateSoftCurrencyCost(int bought);
    void showMoney();
    void OnSoftBuyButtonClicked();

    const ResearchPackageInfo& packageInfo;
    const ResearchPackageCostInfo* costInfo = nullptr;
    bool softOpen = false;  // a step is left to buy
    StateButtonElement<ActiveInactiveState>& softBuyButton =
        attach<StateButtonElement<ActiveInactiveState>>("softBuy", [this] { OnSoftBuyButtonClicked(); });
    SpriteElement& icon = attach<SpriteElement>();
    SpriteElement& softIcon = attach<SpriteElement>("soft");
    StateControl<CurrencyType>& currencyState = attach<StateControl<CurrencyType>>();
    StateControl<CurrencyType>& softCurrencyState = softBuyButton.attach<StateControl<CurrencyType>>("currencyState");
    UIElement& x10 = attach<UIElement>("x10");
    Registration onPackageBoughtCountUpdatedReg;
    Registration onSoftCurrencyUpdatedReg;
    Registration onCurrencyUpdatedReg;
    Registration onLocalizeReg;
};

/// A subscription: not owned, today's goods ready, or collected until the next day.
class ShopSubscriptionProductElement final : public ShopProductElement {
public:
    explicit ShopSubscriptionProductElement(const SubscriptionInfo& subscription);

    void onClickedButton() override;
    void updateContent();

private:
    /// While the subscription is owned the button collects, so it says so rather than show the price.
    void showClaimText(std::string key);

    const SubscriptionInfo& subscription;
    StateControl<SubscriptionState>& subscriptionState = attach<StateControl<SubscriptionState>>();
    CountdownTimer& timer = attach<CountdownTimer>();
    UISequence<RewardButtonElement>& rewards;
    std::string claimKey;  // empty while the button shows the price
    Registration clockReg;
    Registration languageReg;
};

}  // namespace Kestin::Orvale
