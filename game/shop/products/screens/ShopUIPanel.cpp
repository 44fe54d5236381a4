/*
 * Runs the shop screen: it fills the sections with rows, shows or hides them as the store, unlocks
 * and purchases change, and scrolls to a requested place. Static sections are filled once from the
 * product tables. One-time products live in oneTimeProductSet, and a change of that set is carried
 * into the bundle and addon rows by syncOneTimeRows. Sections that sell through the store start
 * disabled and are enabled in onIapInitialized. The constructor sets up the lists and their
 * initial state before it registers with the store, so that an immediate answer finds everything
 * in place.
 */
#include "game/shop/products/screens/ShopUIPanel.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/config/tables/DailyRewardInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/ShopState.h"
#include "game/flow/widgets/CurrencyItemElement.h"
#include "game/flow/widgets/NotifierElement.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/shop/packages/PackageController.h"
#include "game/shop/packages/screens/PackagePopupUIPanel.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/BannerElement.h"
#include "game/shop/products/screens/ShopOwnedProductElements.h"
#include "game/shop/store/IAPController.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>

namespace Kestin::Orvale {

REGISTER_PANEL(ShopUIPanel, "UI/Shop/shop_panel");

namespace {

constexpr char awakeningAddon[] = "Awakening_Ingredient_Reduction";
constexpr char bountyAddon[] = "BountyTicket_Expansion";
constexpr float scrollDelay = 0.2f;  // seconds after the show, once the page has its height

// Gives a section the factory for its kind of row, so one section class serves many row types. Row
// needs a public constructor that takes a ProductInfo.
template <class Row>
ShopStaticProductSection::MakeRow rowsOf() {
    return [](const ProductInfo& info) -> std::shared_ptr<ShopProductElement> { return std::make_shared<Row>(info); };
}

// An empty value counts as false, so a statistic without a value unlocks nothing.
bool statisticIsTrue(const Value& value) {
    return !value.empty() && value.as<bool>();
}

}  // namespace

// Sections

ShopStaticProductSection::ShopStaticProductSection(ProductCategory category, const MakeRow& makeRow)
    : list(attach<UISequence<ShopProductElement>>()) {
    // The rows are made once, in the order of the table lookup. The section keeps no watch itself;
    // later changes are up to the rows.
    std::vector<std::shared_ptr<ShopProductElement>> rows;
    for (const ProductInfo* info : ProductInfoManager::instance().lookup(category))
        rows.push_back(makeRow(*info));
    list.setSequence(rows);
}

ShopSubscriptionSection::ShopSubscriptionSection(ProductCategory productCategory)
    : productCategory(productCategory), list(attach<UISequence<ShopSubscriptionProductElement>>()) {
    std::vector<std::shared_ptr<ShopSubscriptionProductElement>> rows;
    for (const SubscriptionInfo* subscription : SubscriptionInfoManager::instance().allValues()) {
        // A subscription without a product, or with one of another category, gets no row here.
        const ProductInfo* product = subscription->productInfo();
        if (product && product->category == productCategory)
            rows.push_back(std::make_shared<ShopSubscriptionProductElement>(*subscription));
    }
    list.setSequence(rows);
}

// The screen

ShopUIPanel& ShopUIPanel::instance() {
    // Created on first use and never deleted, so the panel's destructor does not run at exit and
    // the handlers that capture this keep a valid panel.
    static auto& panel = *new ShopUIPanel;
    return panel;
}

ShopUIPanel::ShopUIPanel()
    : currencies(topBar.attach<UISequence<CurrencyItemElement>>("currencies")),
      tokens(topBar.attach<UISequence<CurrencyItemElement>>("tokens")),
      cancelButton(topBar.attach<ButtonElement>("cancelButton")),
      bundleList(attach<UISequence<ShopBundleProductElement>>("Bundle")),
      hardcurrencyList(attach<ShopStaticProductSection>("HardCurrency", ProductCategory::HardCurrency,
                                                        rowsOf<ShopHardCurrencyProductElement>())),
      dailyDeliverySection(attach<ShopSubscriptionSection>("DailyDelivery", ProductCategory::DailyDelivery)),
      addonList(attach<UISequence<ShopBundleProductElement>>("Addon")),
      dailyRewardList(attach<UISequence<ShopDailyRewardProductElement>>("DailyReward")),
      dragonSoulList(attach<ShopStaticProductSection>("DragonSoul", ProductCategory::AgentSoul,
                                                      rowsOf<ShopBundleProductElement>())),
      boostList(attach<ShopStaticProductSection>("Boost", ProductCategory::Boost, rowsOf<ShopBoostProductElement>())),
      instantCashList(attach<ShopStaticProductSection>("InstantCash", ProductCategory::InstantCash,
                                                       rowsOf<ShopInstantCashProductElement>())),
      chestList(attach<ShopStaticProductSection>("Chest", ProductCategory::Chest, rowsOf<ShopChestProductElement>())),
      researchPackList(researchGroup.attach<ShopStaticProductSection>("ResearchPack", ProductCategory::ResearchPack,
                                                                      rowsOf<ShopResearchPackProductElement>())),
      researchBundleList(researchGroup.attach<ShopStaticProductSection>(
          "ResearchBundle", ProductCategory::ResearchBundle, rowsOf<ShopBundleProductElement>())),
      offerwall(attach<SubUIElement<BannerElement>>("Offerwall")),
      oneTimeProductSet(ProductSet::create([](const ProductInfo* info) { return info->productId; })),
      bundleRows(BundleRows::create()), addonRows(BundleRows::create()),
      dailyRewardRows(MutableSeq<std::shared_ptr<ShopDailyRewardProductElement>>::create()) {
    // One-time products: all of them now, since the bought counts are still empty; the load then removes the bought.
    bundleList.setSequence(bundleRows);
    addonList.setSequence(addonRows);
    // Registered before the loop below, so that each product added there reaches the rows. Both
    // categories are synced on every change, which costs little because rows that still fit are
    // left alone.
    onBundleSeqReg = oneTimeProductSet->onAnyChange([this] {
        syncOneTimeRows(ProductCategory::Bundles, *bundleRows);
        syncOneTimeRows(ProductCategory::Addon, *addonRows);
        showOneTimeSections();
    });
    for (const ProductInfo* info : ProductInfoManager::instance().allValues()) {
        if (isOneTimeOffer(info->productId))
            addOneTimeProductToSet(info->productId);
    }
    // A purchase record that appears or changes withdraws the offer, and one that is removed
    // brings it back if the product is a one-time offer. Ids of other products can pass through
    // the removal too, as it ignores what the set does not hold.
    onPurchaseRecordChangedReg = ShopController::instance().productBoughtMap()->register_(
        [this](const std::string& id, int) { removeOneTimeProductFromSet(id); },
        [this](const std::string& id, int) {
            if (isOneTimeOffer(id))
                addOneTimeProductToSet(id);
        },
        [this](const std::string& id, int, int) { removeOneTimeProductFromSet(id); });

    // Login calendars: a row each, rebuilt whenever its record changes.
    for (const DailyRewardInfo* calendar : DailyRewardInfoManager::instance().allValues())
        dailyRewardRows->add(std::make_shared<ShopDailyRewardProductElement>(*calendar));
    dailyRewardList.setSequence(dailyRewardRows);
    // The handler uses only the calendar's type and ignores both records, because the new row
    // reads the current record itself.
    onDailyRewardSeqReg = DailyRewardController::instance().dailyRewardRecordMap()->onAnyChange(
        [this](DailyRewardType type, const DailyRewardPtr&, const DailyRewardPtr&) { rebuildDailyReward(type); });

    currencies.setSequence(std::vector{std::make_shared<CurrencyItemElement>(CurrencyType::Soft0, false),
                                       std::make_shared<CurrencyItemElement>(CurrencyType::Soft1, false)});
    tokens.setSequence(std::vector{std::make_shared<CurrencyItemElement>(TokenType::HardCurrency, false),
                                   std::make_shared<CurrencyItemElement>(TokenType::MythicalHard, false)});
    // Acts as the back button, but only while the shop is the current state, so a tap during a
    // change to another state does nothing.
    cancelButton.setLeftClick([] {
        if (auto* shop = GameStateMachine::instance().tryGetState(GameState::UI_Shop);
            shop && GameStateMachine::instance().currentState() == GameState::UI_Shop)
            shop->physicalBackButton();
    });
    // Stays off until the panel's own show tween has finished; onPanelTweenFinish turns it on.
    topBar.setEnabled(false);

    // What the store sells waits for the store.
    for (UIElement* storeSection : std::initializer_list<UIElement*>{&bundleList, &addonList, &hardcurrencyList,
                                                                     &dailyDeliverySection, &dragonSoulList})
        storeSection->setEnabled(false);
    dragonSoulList.attach<NotifierElement>("notifier", NotifierID::SHOP_SOUL);
    researchGroup.setEnabled(false);
    // Sits inside researchGroup, so research bundles need both conditions: the unlock enables the
    // group, and the store enables this list.
    researchBundleList.setEnabled(false);

    auto& statistics = StatisticController::instance();
    // The unlock goes one way. If it is already there, no watch is needed; otherwise the watch
    // drops itself after the first true value.
    if (statistics.getStatistic(StatisticController::RESEARCH_UNLOCKED)) {
        researchGroup.setEnabled(true);
    } else {
        onUnlockResearchItem = statistics.statistics()->monitor(
            StatisticController::RESEARCH_UNLOCKED.name, [this](const std::string&, const Value& value, const Value&) {
                if (statisticIsTrue(value)) {
                    researchGroup.setEnabled(true);
                    onUnlockResearchItem = {};
                }
            });
    }

    auto banner = std::make_shared<BannerElement>("banner_offerwall", "ShopUI_Offerwall");
    banner->clickable.setLeftClick([this] { onClickedOfferwall(); });
    offerwall.setContent(std::move(banner));

    package.setLeftClick(
        [] { PackagePopupUIPanel::instance().showPanel(nullptr, static_cast<int>(GameState::UI_Shop)); });
    // Running out of time hides the offer without waiting for a change of the package record.
    packageTimer.setTimeUpCallback([this] { package.setEnabled(false); });
    package.setEnabled(false);

    // Comes after the sections were disabled above. The store may answer inside this call, and
    // disabling them afterwards would undo what onIapInitialized enabled.
    onIapInitializeReg = IAPController::instance().registerOnInitialized([this] { onIapInitialized(); });
    onPackageReg = PackageController::instance().package().explicitHandle(
        [this](const PackagePtr& record) { onPackageUpdated(record); });
    setEnabled(false);
}

// An id that is not in the product table gives false, and hidden products are never offered.
bool ShopUIPanel::isOneTimeOffer(const std::string& productId) {
    const ProductInfo* info = ProductInfoManager::instance().tryGetValue(productId);
    return info && info->oneTimePurchase && info->category != ProductCategory::Hidden;
}

// Lists what is on offer now: a bought product is absent, and so is an addon still waiting for its
// unlock.
std::vector<std::string> ShopUIPanel::oneTimeProductIds() const {
    std::vector<std::string> ids;
    for (const ProductInfo* info : oneTimeProductSet->Values())
        ids.push_back(info->productId);
    return ids;
}

// One-time products

void ShopUIPanel::addOneTimeProductToSet(const std::string& productId) {
    // Two addons are held back until their feature is unlocked. The old watch is dropped first, so
    // repeated calls leave one watch at most. While locked, the method returns without adding, and
    // the watch does so later.
    if (productId == awakeningAddon) {
        onUnlockAwakenAddon = {};
        const auto& unlocked = GalleryController::instance().unlockedAwakenVar();
        // One unlocked awakening is enough: at 0 the addon waits, and at 1 or more it goes on to
        // the common path below.
        if (unlocked.getValue() < 1) {
            onUnlockAwakenAddon = unlocked.explicitHandle([this](int awaken) {
                if (awaken > 0)
                    upsertOneTimeProduct(awakeningAddon);
            });
            return;
        }
    } else if (productId == bountyAddon) {
        onUnlockBountyAddon = {};
        if (!StatisticController::instance().getStatistic(StatisticController::BOUNTY_MISSION_UNLOCKED)) {
            onUnlockBountyAddon = StatisticController::instance().statistics()->monitor(
                StatisticController::BOUNTY_MISSION_UNLOCKED.name,
                [this](const std::string&, const Value& value, const Value&) {
                    if (statisticIsTrue(value))
                        upsertOneTimeProduct(bountyAddon);
                });
            return;
        }
    }
    if (!oneTimeProductSet->ContainsKey(productId))
        upsertOneTimeProduct(productId);
}

void ShopUIPanel::upsertOneTimeProduct(const std::string& productId) {
    // The set holds a pointer to the table's entry, not a copy, and syncOneTimeRows relies on this
    // to recognise rows. The id must exist in the table.
    oneTimeProductSet->upsert(&ProductInfoManager::instance().at(productId));
}

void ShopUIPanel::removeOneTimeProductFromSet(const std::string& productId) {
    // The unlock watch goes even if the addon never reached the set. Otherwise an addon bought
    // earlier would be offered again as soon as its feature unlocks.
    if (productId == awakeningAddon)
        onUnlockAwakenAddon = {};
    else if (productId == bountyAddon)
        onUnlockBountyAddon = {};
    if (oneTimeProductSet->ContainsKey(productId))
        oneTimeProductSet->remove(productId);
}

// Brings the rows in line with the set in two passes. With rows A, B, C and wanted A, C, D, the
// first pass removes B; the second finds A and C in place and inserts D at index 2. Rows are
// inserted but never moved, so those that stay must already be in the order of the set's values.
void ShopUIPanel::syncOneTimeRows(ProductCategory category, BundleRows& rows) {
    std::vector<const ProductInfo*> wanted;
    for (const ProductInfo* info : oneTimeProductSet->Values()) {
        if (info->category == category)
            wanted.push_back(info);
    }
    // A row that stays keeps its element, and with it its watches; a row that goes takes them along.
    for (int i = rows.Count() - 1; i >= 0; --i) {
        // Walking from the end keeps the indexes still to be visited valid after a removal.
        // Products are compared by pointer.
        if (std::ranges::find(wanted, rows.at(i)->info()) == wanted.end())
            rows.removeAt(i);
    }
    for (int i = 0; i < std::ssize(wanted); ++i) {
        // Past the end, or where another product stands, the missing row goes in at its wanted
        // place: with rows A, C and wanted A, B, C, B is inserted at 1 and C then matches at 2.
        if (i >= rows.Count() || rows.at(i)->info() != wanted[i])
            rows.insert(i, std::make_shared<ShopBundleProductElement>(*wanted[i]));
    }
}

// Before the store is ready the sections stay hidden however many rows they have; onIapInitialized
// calls this again. Afterwards a section shows exactly while it has rows.
void ShopUIPanel::showOneTimeSections() {
    if (!iapInitialized)
        return;
    bundleList.setEnabled(bundleRows->Count() > 0);
    addonList.setEnabled(addonRows->Count() > 0);
}

// Replaces the row at its own index, so the calendars keep their order. A type without a table
// entry or without a row changes nothing.
void ShopUIPanel::rebuildDailyReward(DailyRewardType type) {
    for (int i = 0; i < dailyRewardRows->Count(); ++i) {
        if (const DailyRewardInfo* calendar = DailyRewardInfoManager::instance().tryGetValue(type);
            calendar && dailyRewardRows->at(i)->type() == type) {
            dailyRewardRows->update(i, std::make_shared<ShopDailyRewardProductElement>(*calendar));
            return;
        }
    }
}

// The store and the offer

void ShopUIPanel::onIapInitialized() {
    LogUtil::log("Iap initialized");
    // Must be set before showOneTimeSections, which returns early without it.
    iapInitialized = true;
    warning.setEnabled(false);
    hardcurrencyList.setEnabled(true);
    dailyDeliverySection.setEnabled(true);
    showOneTimeSections();
    const auto& unlocked = GalleryController::instance().unlockedAwakenVar();
    dragonSoulList.setEnabled(unlocked.getValue() > 0);
    // The line above applies the present value, and this watch follows later ones, so the section
    // hides again if the count falls back to 0.
    onGalleryAwakenReg = unlocked.explicitHandle([this](int awaken) { dragonSoulList.setEnabled(awaken > 0); });
    researchBundleList.setEnabled(true);
}

void ShopUIPanel::onPackageUpdated(const PackagePtr& record) {
    // Drops a callback still waiting for the store on behalf of the previous record, which could
    // otherwise show an offer that has been replaced or has ended.
    packageIapReg = {};
    // No record, no current package or an ended cooldown all mean no offer. The null test has to
    // come first, as the others read the record.
    if (!record || record->currentId.empty() || record->isCooldownEnded()) {
        package.setEnabled(false);
        packageTimer.reset();
        return;
    }
    // The lambda keeps its own copy of the record pointer. The remaining time is read when the
    // store answers, so a long wait does not lengthen the countdown.
    packageIapReg = IAPController::instance().registerOnInitialized([this, record] {
        package.setEnabled(true);
        packageTimer.start(record->remainingSeconds());
    });
}

void ShopUIPanel::onClickedOfferwall() {
    AdService::instance().ShowOfferwall("Shop Offerwall").onFailure([](const std::exception_ptr& failure) {
        // An ad service that has no offers on this computer is no failure of the player's, and is told as such.
        if (const auto* unoffered = exceptionAs<NotSupportedException>(failure)) {
            // Only this kind of failure gets the friendly notice and a plain log line; any other
            // failure is shown as an exception.
            Logging::log(unoffered->what());
            ConfirmationPopupUIPanel::instance().tellUnavailable("ShopUI_OfferwallUnavailable", "ShopUI_Offerwall");
        } else {
            ConfirmationPopupUIPanel::instance().showException(failure);
        }
    });
}

// Showing

void ShopUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    // Checked again on each show, since a cooldown can end with time alone, without a change of
    // the record.
    onPackageUpdated(PackageController::instance().package().getValue());
    // A null or different parameter makes the cast null, and the page is not scrolled. Position
    // and section are copied, because the task runs after this call has returned.
    if (const auto* shop = dynamic_cast<const ShopState::Param*>(param.get()))
        scrollTask = schedule(scrollDelay, [this, yPos = shop->yPos, section = shop->section] {
            // A named section wins over the position: "Boost" scrolls to the child "page/Boost",
            // and yPos counts only when no section is given.
            if (section.empty())
                scrollView.setVerticalPosition(yPos);
            else
                scrollView.showChild("page/" + section);
        });
}

void ShopUIPanel::onPanelTweenFinish(const std::string& tweenId) {
    AnimatedUIPanelElement::onPanelTweenFinish(tweenId);
    // Other tweens end here as well, and after those the top bar must not be turned on.
    if (tweenId == TWEEN_SHOW_PANEL) {
        topBar.setEnabled(true);
        topBar.startTween(TWEEN_SHOW_PANEL);
    }
}

void ShopUIPanel::hidePanel() {
    // Turned off before the panel starts to hide, so the next show again begins without the top
    // bar.
    topBar.setEnabled(false);
    AnimatedUIPanelElement::hidePanel();
}

}  // namespace Kestin::Orvale
