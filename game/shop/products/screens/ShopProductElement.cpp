/*
 * Builds the rows of the shop and keeps their texts, prices and owned state current. The base
 * constructor writes the table price and the first-purchase badge; the constructors of the
 * concrete rows then add a picture, texts or reward cards taken from the product's rewards. Hard
 * currency and bundle rows finish with waitForStore, whose answer overwrites the table price. A
 * tap goes from the purchase button to the virtual onClickedButton and on to PurchaseRoad. Later
 * changes of language or bought count arrive through lambdas that capture the row, so their
 * registrations are held as members.
 */
#include "game/shop/products/screens/ShopProductElement.h"

#include "game/characters/chests/screens/ChestInformationPopupUIPanel.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/BannerElement.h"
#include "game/shop/products/screens/ConfirmPurchasePopupUIPanel.h"
#include "game/shop/products/screens/PurchaseRoad.h"
#include "game/shop/store/IAPController.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/lists/UISequence.h"

#include <fmt/format.h>

#include <cmath>

namespace Kestin::Orvale {

namespace {

// Looks at the first reward alone, so a product must lead with the kind that its row shows.
// Another kind throws out of the row's constructor, and no half-filled row is left.
template <class Reward>
const Reward& firstReward(const ProductInfo& info) {
    const auto* reward = elementAt(info.getRewards(), 0)->as<Reward>();
    if (!reward)
        throw InvalidCastException(formatText("The first reward of {0} is of another kind.", info.productId));
    return *reward;
}

}  // namespace

// The base

ShopProductElement::ShopProductElement(const ProductInfo* info) : info_(info) {
    if (!info_) {
        firstPurchaseRewardElement.setEnabled(false);  // nothing free is ever bought for the first time
        return;
    }
    purchaseButton.setProperty("cost", CostHandler::priceText(info_->getCost()));
    // The bought count is watched only while the badge shows. If the first call already returns
    // false, there is nothing left to take away.
    if (showFirstPurchaseReward())
        firstPurchaseReg = ShopController::instance().productBoughtMap()->monitor(
            info_->productId, [this] { showFirstPurchaseReward(); });
}

const std::string& ShopProductElement::productId() const {
    if (!info_)
        throw NullReferenceException("The row has no product.");
    return info_->productId;
}

void ShopProductElement::waitForStore() {
    // The answer goes through the virtual method. Called from the base constructor, an immediate
    // answer would reach the base version and not an override.
    storeReg = IAPController::instance().registerOnInitialized([this] { onIapInitialized(); });
}

void ShopProductElement::onIapInitialized() {
    if (info_)
        purchaseButton.setProperty("cost", IAPController::instance().fetchProductLocalizedPrice(info_->productId));
}

// Needs a row with a product, since info_ is used unchecked here. Runs once from the constructor
// and again on each change of the bought count, until the first purchase clears the badge.
bool ShopProductElement::showFirstPurchaseReward() {
    const auto& bonus = info_->getFirstPurchaseRewards();
    if (ShopController::instance().getProductPurchasedCount(info_->productId) < 1 && !bonus.empty()) {
        const IReward& first = *bonus.front();
        const double base = elementAt(info_->getRewards(), 0)->getAmount();
        // The bonus as a share of the product's first reward: 250 on top of 500 gives 0.5 and
        // reads "+50%", and 1 on top of 3 rounds to "+33%". A base of zero gives "+0%" and avoids
        // the division.
        const double share = base > 0 ? first.getAmount() / base : 0;
        setProperty("reward", "+" + first.getLocalizedAmount());
        setProperty("percentage", fmt::format("+{}%", static_cast<long long>(std::llround(share * 100))));
        return true;
    }
    setProperty("reward", std::string());
    setProperty("percentage", std::string());
    firstPurchaseRewardElement.setEnabled(false);
    firstPurchaseReg = {};  // the badge does not come back for this row
    return false;
}

void ShopProductElement::onClickedButton() {
    // A quick second tap can reach the row while its question is still opening: that is the same purchase.
    if (info_ && !ConfirmPurchasePopupUIPanel::instance().pending())
        PurchaseRoad::confirmAndBuy(*info_);
}

void ShopProductElement::onClickedBundleButton() {
    if (info_)
        PurchaseRoad::bundleAndBuy(*info_);
}

// Rows with a picture

ShopBoostProductElement::ShopBoostProductElement(const ProductInfo& info) : ShopItemProductElement(info) {
    const BoostReward& boost = firstReward<BoostReward>(info);
    sprite.setSpriteName(SpriteResolver::getSpriteName(boost));
    // The duration is copied into the lambda, so a change of language rewrites the text without
    // going back to the reward.
    const auto writeDuration = [this, seconds = boost.duration] {
        setProperty("content", LocalizationResolver::localizeDuration(seconds));
    };
    writeDuration();
    reg1 =
        LanguageManager::instance().registerOnLanguageChange([writeDuration](const ZuLanguage&) { writeDuration(); });
    // The brews differ by their strength, which the colour of the pot alone does not tell.
    setProperty("amount", "x" + std::to_string(boost.multiplier));
    // Written on the row itself; the base constructor gave the same price to the purchase button.
    setProperty("cost", CostHandler::priceText(info.getCost()));
}

ShopChestProductElement::ShopChestProductElement(const ProductInfo& info) : ShopItemProductElement(info) {
    const ChestReward& chest = firstReward<ChestReward>(info);
    sprite.setSpriteName(SpriteResolver::getSpriteName(chest));
    const auto writeTitle = [this, tier = chest.tier] {
        setProperty("content", LocalizationResolver::localizedChest(tier));
    };
    writeTitle();
    reg1 = LanguageManager::instance().registerOnLanguageChange([writeTitle](const ZuLanguage&) { writeTitle(); });
    // Captures the tier alone, so the click needs nothing from the row.
    attach<ButtonElement>("infoButton",
                          [tier = chest.tier] { ChestInformationPopupUIPanel::instance().inquire(tier); });
}

ShopHardCurrencyProductElement::ShopHardCurrencyProductElement(const ProductInfo& info) : ShopItemProductElement(info) {
    const TokenReward& tokens = firstReward<TokenReward>(info);
    sprite.setSpriteName(SpriteResolver::getSpriteName(tokens));
    setProperty("amount", std::to_string(tokens.amount));
    waitForStore();
}

// Bottled time

ShopInstantCashProductElement::ShopInstantCashProductElement(const ProductInfo& info)
    : ShopProductElement(&info), seconds(firstReward<InstantCashReward>(info).duration) {
    const auto writeDuration = [this] { setProperty("duration", LocalizationResolver::localizeDuration(seconds)); };
    writeDuration();
    languageReg =
        LanguageManager::instance().registerOnLanguageChange([writeDuration](const ZuLanguage&) { writeDuration(); });

    instantCash.follow(*this, "amount", seconds);
}

// Bundles and permanent products

ShopBundleProductElement::ShopBundleProductElement(const ProductInfo& info)
    : ShopProductElement(&info), rewards(attach<UISequence<RewardButtonElement>>("rewards")) {
    attachSubMap(std::make_shared<BannerElement>(info));
    std::vector<std::shared_ptr<RewardButtonElement>> cards;
    for (const RewardPtr& reward : info.getRewards()) {
        auto card = std::make_shared<RewardButtonElement>();
        card->setReward(reward);
        cards.push_back(std::move(card));
    }
    rewards.setSequence(cards);
    // Sets the button before any change of the count arrives. The watch below is for one-time
    // products only, because the owned state of the others never changes.
    showOwned();
    if (info.oneTimePurchase)
        reg1 = ShopController::instance().productBoughtMap()->monitor(info.productId, [this] { showOwned(); });
    waitForStore();
}

// A product that can be bought repeatedly counts as not owned whatever its count. While not owned,
// the button's state is the category's text, so each category can have its own look.
void ShopBundleProductElement::showOwned() {
    const bool owned =
        info()->oneTimePurchase && ShopController::instance().getProductPurchasedCount(info()->productId) > 0;
    // A reset of the player takes purchases back, and the row then sells again.
    purchaseButton.setCurrentState(owned ? std::string("Disabled") : toText(info()->category));
    purchaseButton.setInteractable(!owned);
    ownedState.setCurrentState(owned ? "Owned" : "NotOwned");
}

// Reads the answer back from the button, so it agrees with what showOwned set last and needs no
// flag of its own.
bool ShopBundleProductElement::purchasable() const {
    return purchaseButton.currentState() != "Disabled" && purchaseButton.interactable();
}

void ShopBundleProductElement::onClickedButton() {
    // Permanent products and soul packs share this row but are no bundles, so they take the base
    // road with its check for a pending question.
    if (info()->isBundle())
        onClickedBundleButton();
    else
        ShopProductElement::onClickedButton();
}

}  // namespace Kestin::Orvale
