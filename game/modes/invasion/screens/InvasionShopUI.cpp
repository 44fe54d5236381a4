/*
 * Builds the invasion's shop once, from the products of its category, and leaves the rows to
 * follow language, store and purse by themselves. The constructor groups the products by their
 * first reward and fills one list for each of five kinds, hiding the lists that stay empty. Rows
 * with a price that is not paid through the store also get a PurseWatch, which greys the price
 * while the purse falls short. Opening the shop again only scrolls to the top and plays the tween;
 * the remaining methods answer questions about the lists.
 */
#include "game/modes/invasion/screens/InvasionShopUI.h"

#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/art/RuntimeArtResolver.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/shop/products/screens/PurchaseRoad.h"
#include "game/shop/products/screens/ShopOwnedProductElements.h"
#include "game/shop/products/screens/ShopProductElement.h"
#include "game/shop/store/IAPController.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/core/BinderProperty.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

/// Whether the purse pays for a price, as the state of the button that asks it: `inactive`, and so grey, while it
/// cannot. A tap on the grey button still goes through, to tell what is missing.
class InvasionShopUI::PurseWatch final : public StateControl<ActiveInactiveState> {
public:
    // The state is set once from the present purse, and the callback keeps it right from then on.
    // The callback holds this object, so the registration is a member and ends with it.
    explicit PurseWatch(const CostPtr& cost) {
        show(CostHandler::hasEnough(cost));
        enoughReg = CostHandler::registerCostEnoughChange(cost, [this](const CostPtr&, bool enough) { show(enough); });
    }

    // Read from the state itself, so that the answer and the button's look cannot differ.
    bool enough() const { return currentState() == ActiveInactiveState::active; }

private:
    void show(bool enough) { setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive); }

    Registration enoughReg;
};

namespace {

constexpr float scrollDelay = 0.1f;  // seconds, once the lists have their heights
constexpr char failureButton[] = "Purchase failture";

// Makes a row for each product, in order. A null from `make` leaves that product out, so the
// result can be shorter than the list of products.
template <class Row, class Make>
std::vector<std::shared_ptr<Row>> rowsOf(const std::vector<const ProductInfo*>& products, Make make) {
    std::vector<std::shared_ptr<Row>> rows;
    for (const ProductInfo* product : products) {
        if (auto row = make(*product))
            rows.push_back(std::move(row));
    }
    return rows;
}

// For rows that are built from the product itself, where none is left out.
template <class Row>
std::vector<std::shared_ptr<Row>> rowsOf(const std::vector<const ProductInfo*>& products) {
    return rowsOf<Row>(products, [](const ProductInfo& product) { return std::make_shared<Row>(product); });
}

/// The subscription's own row, or none after an error in the log.
std::shared_ptr<ShopSubscriptionProductElement> subscriptionRow(const ProductInfo& product) {
    // There must be at least one reward; group() has already dropped products without any. A first
    // reward of another kind gives null and ends in the error below.
    const auto* reward = product.getRewards().front()->as<SubscriptionReward>();
    const SubscriptionInfo* subscription =
        reward ? SubscriptionInfoManager::instance().tryGetValue(reward->subscriptionType) : nullptr;
    if (!subscription) {
        // Logged and not thrown, so that one bad table row costs its own place and not the whole
        // shop. The message names the subscription type, or the product when its reward is no
        // subscription at all.
        Logging::logException(std::make_exception_ptr(ArgumentException(
            "Invalid subscription type: " + (reward ? toText(reward->subscriptionType) : product.productId))));
        return nullptr;
    }
    return std::make_shared<ShopSubscriptionProductElement>(*subscription);
}

// An empty list is switched off along with whatever stands in its template, such as a title.
template <class Row>
void fill(UISequence<Row>& list, const std::vector<std::shared_ptr<Row>>& rows) {
    list.setSequence(rows);
    list.setEnabled(!rows.empty());
}

// Returns a reference in either case, which is why the empty answer is a static. A found list
// belongs to `groups` and is valid no longer than that map.
const std::vector<const ProductInfo*>& ofKind(const InvasionShopUI::Groups& groups, RewardType kind) {
    static const std::vector<const ProductInfo*> none;
    const auto found = groups.find(kind);
    return found == groups.end() ? none : found->second;
}

}  // namespace

// An agent for hire

InvasionShopBannerElement::InvasionShopBannerElement(const ProductInfo& product)
    : product(product), agent(attach<UISkeletonModelElement>("agent")) {
    setProperty(BinderProperty::spriteName,
                RuntimeArtResolver::getShopArt(SpriteResolver::getBannerSpriteName(product.productId)));
    setProperty("cost", CostHandler::priceText(product.getCost()));
    const ProductInfo* row = &product;  // rows live as long as the process
    setProperty("name", LocalizationResolver::localizeTitle(*row));
    // A localized text is fixed when it is written, so a change of language has to write it anew.
    languageReg = LanguageManager::instance().registerOnLanguageChange(
        [this, row](const ZuLanguage&) { setProperty("name", LocalizationResolver::localizeTitle(*row)); });
    // A price in money is known only to the store: the text set above stands until the store is
    // ready and its localized price replaces it. Other prices need no such registration.
    if (product.getCost()->type() == CostType::Purchasing)
        storeReg = IAPController::instance().registerOnInitialized(
            [this, row] { setProperty("cost", IAPController::instance().fetchProductLocalizedPrice(row->productId)); });
    // The hired agent stands on the banner.
    if (const auto* hired = product.getRewards().front()->as<CharacterReward>()) {
        // A character that cannot be resolved leaves the banner without a figure, but it can still
        // be bought.
        if (const BaseCharacterInfo* character = CharacterInfoResolver::getCharacterInfo(*hired)) {
            agent.setModel(character->uiModelPath);
            agent.playAnimation("idle", true);
        }
    }
    setLeftClick([this] { onClicked(); });
}

void InvasionShopBannerElement::onClicked() {
    PurchaseRoad::confirmAndBuy(product, failureButton);
}

// The shop

InvasionShopUI::InvasionShopUI(Action onCancel)
    : InvasionShopUI(std::move(onCancel), ProductInfoManager::instance().lookup(ProductCategory::Invasion)) {}

// Takes the products from outside, so the shop can be built from any selection of them. A product
// whose first reward is of a kind without a list here is grouped but gets no row.
InvasionShopUI::InvasionShopUI(Action onCancel, const std::vector<const ProductInfo*>& products)
    : boostList(scrollView.attach<UISequence<ShopBoostProductElement>>("boostList")),
      chestList(scrollView.attach<UISequence<ShopChestProductElement>>("chestList")),
      agentList(scrollView.attach<UISequence<InvasionShopBannerElement>>("agentList")),
      bundleList(scrollView.attach<UISequence<ShopBundleProductElement>>("bundleList")),
      subscriptionList(scrollView.attach<UISequence<ShopSubscriptionProductElement>>("subscriptionList")) {
    cancelButton.setLeftClick(std::move(onCancel));
    // The calls below read references into this map, so it has to live until the last list is
    // filled.
    const Groups groups = group(products);
    // The watch of a shop's row shares the path of its purchase button, and writes only the state, which the row
    // leaves alone; the banner's price is a face of its own.
    fill(boostList, watchedRowsOf<ShopBoostProductElement>(groups, RewardType::Boost, "purchaseButton"));
    fill(chestList, watchedRowsOf<ShopChestProductElement>(groups, RewardType::Chest, "purchaseButton"));
    fill(agentList, watchedRowsOf<InvasionShopBannerElement>(groups, RewardType::Character, "purse"));
    // An empty title over nothing helps nobody, so these hide when empty as well.
    fill(bundleList, rowsOf<ShopBundleProductElement>(ofKind(groups, RewardType::NonConsumable)));
    // This row is built from the subscription's table entry and not from the product, hence the
    // maker of its own. Like the bundles, it gets no purse watch.
    fill(subscriptionList,
         rowsOf<ShopSubscriptionProductElement>(ofKind(groups, RewardType::Subscription), subscriptionRow));
}

// The watch is attached to the row as a child at the path `price`, so the row owns it and `purses`
// holds only a bare pointer. Those pointers stay good because each list is filled once, in the
// constructor. Filling a kind again would leave pointers to the old rows and add the new ones
// behind them.
template <class Row>
std::vector<std::shared_ptr<Row>> InvasionShopUI::watchedRowsOf(const Groups& groups, RewardType kind,
                                                                std::string_view price) {
    return rowsOf<Row>(ofKind(groups, kind), [&](const ProductInfo& product) {
        auto row = std::make_shared<Row>(product);
        // A price in money is paid through the store, which tells nothing beforehand.
        if (product.getCost()->type() != CostType::Purchasing)
            purses[kind].push_back(&row->template attach<PurseWatch>(price, product.getCost()));
        return row;
    });
}

// Rows sold for money have no watch and are skipped, so a position here is not always the row's
// position in its list: badges, money, badges gives two answers, and the second belongs to the
// third row. A kind without watches gives an empty answer.
std::vector<bool> InvasionShopUI::affordable(RewardType kind) const {
    std::vector<bool> paid;
    if (const auto found = purses.find(kind); found != purses.end())
        for (const PurseWatch* purse : found->second)
            paid.push_back(purse->enough());
    return paid;
}

// Only the first reward decides: a product that gives a chest and then a boost stands among the
// chests alone.
InvasionShopUI::Groups InvasionShopUI::group(const std::vector<const ProductInfo*>& products) {
    Groups groups;
    for (const ProductInfo* product : products) {
        if (!product->getRewards().empty())
            groups[product->getRewards().front()->type()].push_back(product);
    }
    return groups;
}

void InvasionShopUI::show() {
    // Cancels a scroll still waiting from an earlier visit, so that opening the shop twice in
    // quick succession leaves one task and not two.
    scrollTask.dispatch();
    scrollTask = FrameTimeScheduler::Shared().addTask(scrollDelay, whileAlive([this] { scrollView.scrollToTop(); }));
    startTween("show_panel");
}

// The kinds here and in rowCount have to match; a new list needs a case in both.
const UIElement* InvasionShopUI::listOf(RewardType kind) const {
    switch (kind) {
    case RewardType::Boost: return &boostList;
    case RewardType::Chest: return &chestList;
    case RewardType::Character: return &agentList;
    case RewardType::NonConsumable: return &bundleList;
    case RewardType::Subscription: return &subscriptionList;
    default: return nullptr;
    }
}

// The lists hold rows of different types, so they cannot be counted through the common base that
// listOf returns.
int InvasionShopUI::rowCount(RewardType kind) const {
    // A list that has not been given a sequence counts as empty.
    const auto count = [](const auto& list) { return list.sequence() ? list.sequence()->Count() : 0; };
    switch (kind) {
    case RewardType::Boost: return count(boostList);
    case RewardType::Chest: return count(chestList);
    case RewardType::Character: return count(agentList);
    case RewardType::NonConsumable: return count(bundleList);
    case RewardType::Subscription: return count(subscriptionList);
    default: return 0;
    }
}

// Reads the flag that fill() has set, and is false for a kind without a list.
bool InvasionShopUI::listShown(RewardType kind) const {
    const UIElement* list = listOf(kind);
    return list && list->enabled();
}

}  // namespace Kestin::Orvale
