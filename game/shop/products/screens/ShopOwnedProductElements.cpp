/*
 * Builds the shop rows whose look depends on what the player already has: a login calendar, a
 * research pack with rising price steps, and a subscription. Each reads its record or count from a
 * controller, turns it into a state of its controls, and lets the click handler act on that state.
 * The pack and the subscription also listen to the controllers' maps and redraw when an entry
 * changes. The calendar and the subscription stay disabled until the clock is synchronized,
 * because their countdowns are measured against it. The listeners are kept in members, and
 * assigning an empty one ends the listening.
 */
#include "game/shop/products/screens/ShopOwnedProductElements.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/DailyRewardInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/tables/ResearchInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/widgets/NotifierElement.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/daily/screens/DailyRewardState.h"
#include "game/progression/research/ResearchController.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/BannerElement.h"
#include "game/shop/products/screens/SubscriptionOverviewPopupUIPanel.h"
#include "game/shop/store/IAPController.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/Reward.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

// Measured on the synchronized clock, so the rows start a timer with it only after
// registerOnSynchronizeOnce has called back.
double secondsToLocalMidnight() {
    return SynchronizedTime::timeUntil(SynchronizedTime::localEndOfDay()).totalSeconds();
}

std::vector<std::shared_ptr<RewardButtonElement>> rewardCards(const std::vector<RewardPtr>& rewards) {
    std::vector<std::shared_ptr<RewardButtonElement>> cards;
    for (const RewardPtr& reward : rewards) {
        auto card = std::make_shared<RewardButtonElement>();
        card->setReward(reward);
        cards.push_back(std::move(card));
    }
    return cards;
}

// Only success or failure matters here; the reward list inside `claimed` is not read.
void showQueueOrFailure(const Validation<std::vector<RewardPtr>>& claimed) {
    if (claimed.hasException())
        ConfirmationPopupUIPanel::instance().showException(claimed.exception());
    else
        ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
}

}  // namespace

// A login calendar

ShopDailyRewardProductElement::ShopDailyRewardProductElement(const DailyRewardInfo& calendar)
    : ShopProductElement(calendar.getProductInfo()), type_(calendar.type) {
    attachSubMap(std::make_shared<BannerElement>(calendar));
    attach<StateControl<std::string>>("bg", toText(type_));
    attach<StateControl<std::string>>("item_image", toText(type_));
    auto& notifier = attach<AutoPlayTweenElement>("notifier", "notifier", true);
    notifier.attach<NotifierElement>("", type_ == DailyRewardType::Standard ? NotifierID::STANDARD_DAILY_REWARD
                                                                            : NotifierID::PREMIUM_DAILY_REWARD);
    attach<ButtonElement>("", [this] { openCalendar(); });
    purchaseButton.setCurrentState(toText(type_));
    purchaseButton.setEnabled(info() != nullptr);  // the free calendar is not sold

    const DailyRewardPtr record = DailyRewardController::instance().dailyRewardRecordMap()->getOrDefault(type_);
    // No record and an expired one are treated alike. The row stays disabled until
    // onIapInitialized turns it on; a calendar without a product does not wait for the store and
    // remains disabled.
    if (!record || record->expired()) {
        state.setCurrentState(SubscriptionState::NotOwned);
        setEnabled(false);
        if (info())
            waitForStore();
        return;
    }
    // Disabled again until the clock is known, since the countdown below needs it.
    setEnabled(false);
    clockReg = SynchronizedTime::registerOnSynchronizeOnce([this, ready = record->canClaim()] {
        setEnabled(true);
        if (ready) {
            state.setCurrentState(SubscriptionState::Ready);
            return;
        }
        state.setCurrentState(SubscriptionState::Countdown);
        timer.start(secondsToLocalMidnight());
    });
}

// The button buys only while the calendar is not owned; in both owned states it opens the
// calendar, whether or not a reward is ready.
void ShopDailyRewardProductElement::onClickedButton() {
    switch (state.currentState()) {
    case SubscriptionState::NotOwned: return ShopProductElement::onClickedButton();
    case SubscriptionState::Ready:
    case SubscriptionState::Countdown: return openCalendar();
    }
    throw ArgumentOutOfRangeException("state");
}

// Undoes the setEnabled(false) that the constructor applies to a calendar the player does not own.
void ShopDailyRewardProductElement::onIapInitialized() {
    ShopProductElement::onIapInitialized();
    setEnabled(true);
}

void ShopDailyRewardProductElement::openCalendar() const {
    GameStateMachine::instance().goToStateSafe(GameState::UI_DailyReward,
                                               std::make_shared<DailyRewardState::DailyRewardStateParam>(type_));
}

// Research oil

ShopResearchPackProductElement::ShopResearchPackProductElement(const ProductInfo& info)
    : ShopItemProductElement(info), packageInfo(ResearchPackageInfoManager::instance().at(info.productId)) {
    // The pack's picture and amount come from its first reward alone, so the table must list a
    // currency there; anything else stops the constructor.
    const auto* oil = elementAt(info.getRewards(), 0)->as<CurrencyReward>();
    if (!oil)
        throw InvalidCastException(formatText("The first reward of {0} is no currency.", info.productId));
    sprite.setSpriteName(SpriteResolver::getSpriteName(*oil));
    icon.setSpriteName(SpriteResolver::getSpriteName(*oil));
    setProperty("amount", oil->amount.toString());
    // Shown from ten upwards: an amount of 9 leaves it off, 10 turns it on.
    x10.setEnabled(oil->amount >= BigInteger(10));
    currencyState.setCurrentState(packageInfo.currencyType);
    // The title is stored as finished text, so it has to be written again whenever the language
    // changes.
    const auto writeTitle = [this] { setProperty("title", LocalizationResolver::localizeTitle(*this->info())); };
    writeTitle();
    onLocalizeReg =
        LanguageManager::instance().registerOnLanguageChange([writeTitle](const ZuLanguage&) { writeTitle(); });

    const CurrencyType held = packageInfo.currencyType;
    const auto showPoints = [this, held] {
        setProperty("currentPoint",
                    BigIntegerExtension::toDisplayString(InventoryController::instance().getCurrency(held)));
    };
    showPoints();
    onCurrencyUpdatedReg = InventoryController::instance().currencyMap()->monitor(held, showPoints);

    auto& research = ResearchController::instance();
    // Purchases are counted by currency and pack size, not by product id, so two packs with the
    // same pair share their price steps. The monitor below moves the row to its next step after
    // each purchase.
    UpdateSoftCurrencyCost(research.GetPackageBoughtCount(held, packageInfo.count));
    onPackageBoughtCountUpdatedReg =
        research.packageBoughtMap()->monitor(ResearchController::PackageKey(held, packageInfo.count), [this, held] {
            UpdateSoftCurrencyCost(ResearchController::instance().GetPackageBoughtCount(held, packageInfo.count));
        });
}

// Picks the price step for the number already bought. With three steps, 0 to 2 bought use costs[0]
// to costs[2]; 3 bought shows "MAX" but keeps costs[2], so the held money can still be displayed;
// 4 or more, or a table without steps, takes the early return and has no cost at all.
void ShopResearchPackProductElement::UpdateSoftCurrencyCost(int bought) {
    // Dropped first because the next step may be priced in another currency, and because the early
    // return clears costInfo, which showMoney dereferences without a check.
    onSoftCurrencyUpdatedReg = {};
    const int steps = static_cast<int>(packageInfo.costs.size());
    softOpen = bought < steps;
    if (bought > steps || steps == 0) {
        costInfo = nullptr;
        softBuyButton.setProperty("cost", std::string("MAX"));
        softBuyButton.setCurrentState(ActiveInactiveState::inactive);
        softBuyButton.setInteractable(false);
        return;
    }
    // softOpen keeps the index in range: once all steps are bought, `bought` itself would point
    // one past the end.
    costInfo = &packageInfo.costs.at(softOpen ? bought : steps - 1);
    const auto* price = costInfo->getCost()->as<CurrencyCost>();
    if (!price)
        throw InvalidCastException("A research pack's price step must be a currency.");
    softCurrencyState.setCurrentState(price->currencyType);
    softIcon.setSpriteName(formatText("item_currency_{0}", price->currencyType));
    softBuyButton.setProperty("cost", softOpen ? CostHandler::priceText(costInfo->getCost()) : std::string("MAX"));
    showMoney();
    onSoftCurrencyUpdatedReg =
        InventoryController::instance().currencyMap()->monitor(price->currencyType, [this] { showMoney(); });
}

// Needs costInfo to be set and its cost to be a CurrencyCost. UpdateSoftCurrencyCost checks both
// before it calls this or registers it as a listener.
void ShopResearchPackProductElement::showMoney() {
    const auto& price = *costInfo->getCost()->as<CurrencyCost>();
    const BigInteger held = InventoryController::instance().getCurrency(price.currencyType);
    setProperty("currentMoney", BigIntegerExtension::toDisplayString(held));
    // Exactly enough is enough: for a price of 500, holding 500 makes the button active and 499
    // does not. With softOpen false it stays inactive whatever is held.
    const bool affordable = softOpen && held >= price.amount;
    softBuyButton.setCurrentState(affordable ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    softBuyButton.setInteractable(affordable);
}

void ShopResearchPackProductElement::OnSoftBuyButtonClicked() {
    // The price is checked again at the click, apart from the button's look, and a pack with all
    // steps bought is refused here too.
    if (!softOpen || !costInfo || !CostHandler::hasEnough(costInfo->getCost()))
        return;
    // Payment comes before the count and the reward, so a failed or refused payment changes
    // neither.
    const auto paid = CostHandler::consume(costInfo->getCost());
    if (paid.hasException() || !paid.value())
        return;
    // The count changes this row's step, so everything the row needs is read first.
    const CurrencyType oil = packageInfo.currencyType;
    const int count = packageInfo.count;
    const RewardPtr reward = packageInfo.getReward();
    ResearchController::instance().AddPackageBoughtCount(oil, count);
    // The reward is handed out before the popup is asked to show its queue.
    RewardDispatcher::dispatch(reward, true);
    ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
}

// A subscription

ShopSubscriptionProductElement::ShopSubscriptionProductElement(const SubscriptionInfo& subscription)
    : ShopProductElement(subscription.productInfo()), subscription(subscription),
      rewards(attach<UISequence<RewardButtonElement>>("rewards")) {
    // Checked before anything else, because the rest of the constructor and updateContent use
    // info() without a test.
    if (!info())
        throw ArgumentException(formatText("The subscription {0} has no product.", subscription.type));
    attachSubMap(std::make_shared<BannerElement>(*info()));
    attach<ButtonElement>("infoButton", [] {
        SubscriptionOverviewPopupUIPanel::instance().showPanel(nullptr, static_cast<int>(GameState::UI_Shop));
    });
    rewards.setSequence(rewardCards(info()->getRewards()));
    purchaseButton.setCurrentState(toText(info()->category));
    timer.setTimeUpCallback([this] { updateContent(); });  // a collected day is claimable again after midnight
    // claimKey is empty while the subscription is not owned, so a language change then leaves the
    // button's cost text alone.
    languageReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) {
        if (!claimKey.empty())
            showClaimText(claimKey);
    });
    setEnabled(false);
    // Whether a record is active or collected today depends on the time, so the first update waits
    // for the clock, and the map is monitored only from then on. `this->subscription` names the
    // member, as the constructor's parameter of that name is not captured.
    clockReg = SynchronizedTime::registerOnSynchronizeOnce([this] {
        updateContent();
        reg1 =
            ShopController::instance().subscriptionMap()->monitor(this->subscription.type, [this] { updateContent(); });
    });
}

// Works out the whole row afresh from the record: not owned, ready to collect, or collected and
// counting down. It runs on a change of the record, at the end of the timer and after a click to
// buy, so each branch sets everything an earlier state may have left behind.
void ShopSubscriptionProductElement::updateContent() {
    const SubscriptionPtr record = ShopController::instance().subscriptionMap()->getOrDefault(subscription.type);
    const std::string category = toText(info()->category);
    if (!record || !SynchronizedTime::isActive(*record)) {
        subscriptionState.setCurrentState(SubscriptionState::NotOwned);
        purchaseButton.setCurrentState(category);
        purchaseButton.setInteractable(true);
        timer.reset();
        setEnabled(false);
        claimKey.clear();
        // Assigning reg2 replaces an earlier wait, so repeated updates do not pile up listeners.
        reg2 = IAPController::instance().registerOnInitialized([this] {
            onIapInitialized();
            setEnabled(true);
        });
        return;
    }
    // An owned row no longer waits for the store, whose start would otherwise still run the
    // not-owned handler.
    reg2 = {};
    setEnabled(true);
    if (!record->isCollectedToday()) {
        subscriptionState.setCurrentState(SubscriptionState::Ready);
        purchaseButton.setCurrentState(category);
        purchaseButton.setInteractable(true);
        showClaimText("ShopUI_Collect");
        timer.reset();
        return;
    }
    subscriptionState.setCurrentState(SubscriptionState::Countdown);
    purchaseButton.setCurrentState("Disabled");
    purchaseButton.setInteractable(false);
    showClaimText("ShopUI_Collected");
    // A OneTime claim has nothing more to collect, so it counts to the expiry; other types count
    // to midnight. With expiry 82 hours away and midnight 10, that is 295200 seconds against
    // 36000. Either way the end of the timer runs updateContent again.
    timer.start(subscription.claimType == ClaimType::OneTime
                    ? SynchronizedTime::timeUntil(record->expiryTime()).totalSeconds()
                    : secondsToLocalMidnight());
}

// The key is taken by value, so the language listener can pass claimKey itself. It is remembered
// so that the text can be looked up again in a new language.
void ShopSubscriptionProductElement::showClaimText(std::string key) {
    claimKey = std::move(key);
    purchaseButton.setProperty("cost", LocalizationInfoManager::instance().getString(claimKey));
}

void ShopSubscriptionProductElement::onClickedButton() {
    switch (subscriptionState.currentState()) {
    case SubscriptionState::Countdown: return;
    case SubscriptionState::Ready:
        return showQueueOrFailure(ShopController::instance().collectSubscription(subscription.type));
    case SubscriptionState::NotOwned:
        if (info()->isBundle())
            onClickedBundleButton();
        else
            ShopProductElement::onClickedButton();
        // Runs as soon as the purchase has been started and does not wait for its result; a change
        // to the record reaches the row through reg1.
        return updateContent();
    }
    throw ArgumentOutOfRangeException("state");
}

}  // namespace Kestin::Orvale
