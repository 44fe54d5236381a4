// What the shop takes for granted of products, the store's catalogue, offers and subscriptions.
#include "game/config/AllTables.h"
#include "game/shop/packages/PackageController.h"
#include "game/shop/products/ProductID.h"
#include "tools/pack/checks/CellChecks.h"

namespace Pack {

namespace {

using Category = ProductCategory;

/// The invasion's shop has one list for each.
constexpr RewardType invasionLists[]{RewardType::Boost, RewardType::Chest, RewardType::Character,
                                     RewardType::NonConsumable, RewardType::Subscription};

// Looks at every reward, not just the first. peekReward is not handed the TableCheck, so a cell it
// cannot read simply counts as no match here, and reporting it is left to checkGoods.
bool gives(const ProductInfo& product, RewardType type) {
    return std::ranges::any_of(product.rewards, [&](const std::string& cell) {
        const RewardPtr reward = peekReward(cell);
        return reward && reward->type() == type;
    });
}

// Gives null both for a product without rewards and for a first cell that cannot be read, so
// callers must test the result before they use it.
RewardPtr firstRewardOf(const ProductInfo& product) {
    return product.rewards.empty() ? nullptr : peekReward(product.rewards.front());
}

/// A section's rows read their picture and amount from the first reward.
bool fitsSection(Category category, RewardType first) {
    // There is no default case, so a compiler that warns about unhandled enum members can point
    // here when a category is added. Addon, Bundles and Hidden accept any first reward.
    switch (category) {
    case Category::Boost: return first == RewardType::Boost;
    case Category::Chest: return first == RewardType::Chest;
    case Category::DailyDelivery: return first == RewardType::Subscription;
    case Category::DailyReward: return first == RewardType::DailyReward;
    case Category::AgentSoul: return first == RewardType::Soul;
    case Category::HardCurrency: return first == RewardType::Token;
    case Category::InstantCash: return first == RewardType::InstantCash;
    // The count is 1 or 0, as each type is listed once, and it converts to true or false.
    case Category::Invasion: return std::ranges::count(invasionLists, first);
    case Category::ResearchBundle:
    case Category::ResearchPack: return first == RewardType::Currency;
    case Category::Addon:
    case Category::Bundles:
    case Category::Hidden: return true;
    }
    // Reached only by a category without a case above. Its products are reported until it gets
    // one.
    return false;
}

/// These rows ask the store for their price.
bool isSoldForMoney(Category category, RewardType first) {
    // For most of these sections the category decides alone, but an Invasion product depends on
    // its first reward. False does not forbid a price in money: checkPrice still examines such a
    // price wherever it finds one.
    switch (category) {
    case Category::Addon:
    case Category::Bundles:
    case Category::DailyDelivery:
    case Category::DailyReward:
    case Category::AgentSoul:
    case Category::HardCurrency:
    case Category::ResearchBundle: return true;
    case Category::Invasion: return first == RewardType::NonConsumable || first == RewardType::Subscription;
    default: return false;
    }
}

void checkGoods(TableCheck& check, const ProductInfo& product) {
    // Only the normal rewards must be filled. The list for the first purchase may be empty, and
    // the loop then passes over it.
    expectFilled(check, product.rewards);
    for (const auto* list : {&product.rewards, &product.firstPurchaseRewards}) {
        for (const std::string& cell : *list) {
            const RewardPtr reward = checkReward(check, cell);
            check.expect(!as<AccessoryReward>(reward), cell, "the shop cannot sell an Accessory");
            // Permanent items have a name and a description of their own, with keys built from the
            // id: an id X needs both Item_X and Item_X_Description. The reward's cell is given
            // along as the place to blame.
            if (const auto permanent = as<NonConsumableReward>(reward)) {
                check.expectText(cell, "Item_" + permanent->id);
                check.expectText(cell, "Item_" + permanent->id + "_Description");
            }
        }
    }
    // A bundle is named as a whole, under its product id, whatever rewards it holds.
    if (product.isBundle())
        check.expectText(product.productId, "Item_" + product.productId);
}

// With needsStore the cost must be Purchasing. Without it other costs are left alone, but a
// Purchasing cost is still checked in full: it must repeat the product's own id, have a price
// above 0 and be matched by a row in the store's catalogue.
void checkPrice(TableCheck& check, const ProductInfo& product, bool needsStore) {
    const CostPtr cost = checkCost(check, product.cost);
    if (!cost || (!needsStore && cost->type() != CostType::Purchasing))
        return;
    // For a cost of another type price is null, and the condition stops before reading through it.
    // Product A with Purchasing(B,5) fails at the comparison of ids.
    const auto price = as<IapCost>(cost);
    check.expect(price && price->productId == product.productId && price->displayCost > 0, product.cost,
                 formatText("must be Purchasing({0},price)", product.productId));
    check.lookUp<IapCatalogManager>(product.productId);
}

void checkProducts(TableCheck& check) {
    for (const ProductInfo& product : check.rows<ProductInfo>()) {
        checkGoods(check, product);
        const RewardPtr first = firstRewardOf(product);
        // A product without a readable first reward counts as not needing the store, because
        // isSoldForMoney needs that reward's type. Its cost is checked all the same.
        checkPrice(check, product, first && isSoldForMoney(product.category, first->type()));
        if (first) {
            check.expect(fitsSection(product.category, first->type()), product.rewards.front(),
                         formatText("does not fit the section {0}", product.category));
            check.expect(first->type() != RewardType::Soul || product.isBundle(), product.rewards,
                         "a Soul is only shown in a bundle, so it needs a second reward");
        }
        if (product.category == Category::Bundles || product.category == Category::Addon)
            check.expect(product.oneTimePurchase, product.oneTimePurchase,
                         "bundles and add-ons show only when one-time");
        // The product's id doubles as the key of its research package, so both tables must use the
        // same one.
        if (product.category == Category::ResearchPack)
            check.lookUp<ResearchPackageInfoManager>(product.productId);
    }

    // The loop above asks whether each product fits its section; this one asks the reverse,
    // whether each invasion list has a product. Moving the only Invasion product that starts with
    // a Chest to another category would be reported here for the table as a whole.
    for (const RewardType list : invasionLists) {
        const auto belongs = [&](const ProductInfo& product) {
            const RewardPtr first = product.category == Category::Invasion ? firstRewardOf(product) : nullptr;
            return first && first->type() == list;
        };
        check.expectOfTable<ProductInfo>(std::ranges::any_of(check.rows<ProductInfo>(), belongs),
                                         formatText("has no Invasion product that starts with a {0}", list));
    }
}

// Together with checkPrice this ties the tables both ways: a product with a Purchasing cost needs
// a catalogue row, and each catalogue row needs a product. The ids for Android must differ, so
// that each leads back to one product.
void checkCatalogue(TableCheck& check) {
    expectDistinct(check, check.rows<IapCatalog>(), &IapCatalog::androidStoreId);
    for (const IapCatalog& entry : check.rows<IapCatalog>()) {
        check.lookUp<ProductInfoManager>(entry.productId);
        expectFilled(check, entry.androidStoreId);
    }
}

/// The game knows that these are owned by the count of purchases under the product's id.
void checkPermanentProducts(TableCheck& check) {
    using namespace ProductID;
    for (const char* id : {No_Ads, Awakening_Ingredient_Reduction, BountyTicket_Expansion, Double_Forever_Income,
                           Double_Forever_Idle, Double_Invasion_Token_Forever}) {
        // Without the row there is no product to look into, so the checks below are skipped for
        // this id.
        const ProductInfo* product = check.expectRow<ProductInfoManager>(id);
        if (!product)
            continue;
        // The reward must carry the same id as the product that sells it. It may stand anywhere in
        // the list, not only first.
        const auto isItself = [&](const std::string& cell) {
            const auto permanent = as<NonConsumableReward>(peekReward(cell));
            return permanent && permanent->id == id;
        };
        check.expect(product->oneTimePurchase, product->oneTimePurchase, "a permanent product must be one-time");
        check.expect(std::ranges::any_of(product->rewards, isItself), product->rewards,
                     formatText("must hold NonConsumable({0})", id));
    }
}

void checkGifts(TableCheck& check) {
    const std::string giftId = "Gift_FirstPurchase";
    check.expectRow<ProductDisplayinfoManager>(giftId);
    if (const ProductInfo* gift = check.expectRow<ProductInfoManager>(giftId)) {
        // peekCost is enough, because checkProducts already puts this product's cost through
        // checkCost. A null cost passes here and is not reported twice.
        const CostPtr cost = peekCost(gift->cost);
        check.expect(!cost || cost->isEmpty(), gift->cost, "the gift must be free");
        check.expect(gift->category == Category::Hidden, gift->category, "the gift must be Hidden");
        check.expect(gift->oneTimePurchase, gift->oneTimePurchase, "the gift must be one-time");
    }
    // Here finding a row is the error, so this uses find, where the other tables use lookUp to
    // demand one.
    if (const IapCatalog* entry = check.find<IapCatalogManager>(giftId))
        check.fail(entry->productId, "the gift is not sold in the store");

    for (const ProductDisplayInfo& display : check.rows<ProductDisplayInfo>()) {
        check.lookUp<ProductInfoManager>(display.productId);
        for (const RewardType& featured : display.featureRewardTypes)
            check.expect(featured == RewardType::Character, featured, "only characters can be featured");
    }

    // Neither an empty table nor a second row is accepted. The rewards of all rows are still
    // checked, even when their number is wrong.
    const auto& linkRewards = check.rows<FacebookFirstLinkRewardInfo>();
    check.expectOfTable<FacebookFirstLinkRewardInfo>(linkRewards.size() == 1, "must have exactly one row");
    for (const FacebookFirstLinkRewardInfo& row : linkRewards) {
        for (const std::string& reward : row.rewards)
            checkReward(check, reward);
    }
}

// Walks both followers of an offer, depth first, until it meets the goal or runs out. The set ends
// loops that do not hold the goal: with B leading to C and C back to B, a search for A from B
// stops when B comes up again. That loop is still found when B or C is itself the goal. A key
// without a row also ends its path.
bool leadsTo(const TableCheck& check, const std::string& key, const std::string& goal, std::set<std::string>& met) {
    const PackageInfo* offer = check.find<PackageInfoManager>(key);
    return key == goal ||
           (offer && met.insert(key).second &&
            (leadsTo(check, offer->purchasedNext, goal, met) || leadsTo(check, offer->rejectedNext, goal, met)));
}

void checkOffers(TableCheck& check) {
    check.expectRow<PackageInfoManager>(PackageController::STARTER_PACK);
    for (const PackageInfo& offer : check.rows<PackageInfo>()) {
        checkDuration(check, offer.coolDown);
        // Comparing an empty optional with 0 gives true for "not equal", so a time that cannot be
        // read gets no second message here. Unlike the effect time, the cool-down may be 0.
        check.expect(checkDuration(check, offer.effectTime) != 0, offer.effectTime, "must be above 0");
        for (const std::string* next : {&offer.purchasedNext, &offer.rejectedNext}) {
            // Each branch needs a fresh set. If both named the same offer and it led back here, a
            // shared set would stop the second walk at once, and only the first branch would be
            // reported. An empty follower ends the chain and is not looked up.
            if (std::set<std::string> met; !next->empty() && check.lookUp<PackageInfoManager>(*next))
                check.expect(!leadsTo(check, *next, offer.key, met), *next, "leads back to this offer");
        }

        // Offer and product share one key. The product is still looked up by productId, so a wrong
        // id can be reported both as different from the key and as unknown.
        check.expect(offer.productId == offer.key, offer.productId, "must be the same as the key");
        if (const ProductInfo* product = check.lookUp<ProductInfoManager>(offer.productId)) {
            check.expect(product->category == Category::Hidden, product->category, "an offer must be Hidden");
            check.expect(product->isBundle(), product->rewards, "an offer must be a bundle");
            check.expect(!gives(*product, RewardType::Subscription) && !gives(*product, RewardType::DailyReward),
                         product->rewards, "an offer cannot show a Subscription or a DailyReward");
        }
    }
}

// The two tables must agree: the product named by a subscription has to give, as its first reward,
// a subscription of this very type. A product that exists but starts with something else is
// reported.
void checkSubscriptions(TableCheck& check) {
    expectRowForEachMember<SubscriptionInfoManager>(check);
    for (const SubscriptionInfo& subscription : check.rows<SubscriptionInfo>()) {
        if (const ProductInfo* product = check.lookUp<ProductInfoManager>(subscription.productId)) {
            const auto sold = as<SubscriptionReward>(firstRewardOf(*product));
            check.expect(sold && sold->subscriptionType == subscription.type, subscription.productId,
                         "the product must start with this Subscription");
        }
        expectFilled(check, subscription.rewards);
        for (const std::string& reward : subscription.rewards)
            checkReward(check, reward);
    }
}

// Rules that span several products or tables have functions of their own here, so checkProducts
// can take the cells of a product one by one.
[[maybe_unused]] const bool added = TableCheck::add(
    {checkProducts, checkCatalogue, checkPermanentProducts, checkGifts, checkOffers, checkSubscriptions});

}  // namespace

}  // namespace Pack
