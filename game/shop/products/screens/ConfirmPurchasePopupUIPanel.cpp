/*
 * Asks for the final yes or no on one product and returns it as a future. `inquire` refuses a
 * second question while one is open, checks the product, resets what the last one left, fills in
 * the new one and opens the panel. A bundle is drawn from its own picture and name, any other
 * product from its first reward through `fill`. `answer` and `hidePanel` both empty `promise`
 * before they hide the panel and resolve it.
 */
#include "game/shop/products/screens/ConfirmPurchasePopupUIPanel.h"

#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/art/RuntimeArtResolver.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/shop/products/ShopController.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/Text.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

REGISTER_PANEL(ConfirmPurchasePopupUIPanel, "UI/Shop/confirmation_purchase_panel");

namespace {

/// The first-purchase bonus of the kind that the product gives first, as "+100"; empty once it has been bought.
std::string extraText(const ProductInfo& info, RewardType kind) {
    // An empty result also tells `inquire` to switch the bonus badge off.
    if (ShopController::instance().getProductPurchasedCount(info.productId) != 0 ||
        info.getFirstPurchaseRewards().empty())
        return {};
    // Bonuses of other kinds are left out of the sum. If the product gives currency first,
    // currency bonuses of 60 and 40 beside a boost give "+100".
    double sum = 0;
    for (const RewardPtr& bonus : info.getFirstPurchaseRewards()) {
        if (bonus->type() == kind)
            sum += bonus->getAmount();
    }
    return "+" + toText(sum);
}

}  // namespace

ConfirmPurchasePopupUIPanel& ConfirmPurchasePopupUIPanel::instance() {
    static auto& panel = *new ConfirmPurchasePopupUIPanel;
    return panel;
}

// The model is attached beneath `itemController`, not directly beneath the panel.
ConfirmPurchasePopupUIPanel::ConfirmPurchasePopupUIPanel()
    : agentSpine(itemController.attach<UISkeletonModelElement>("agentSpine")) {
    dropCloseButton();
    attach<ButtonElement>("backButton", [this] { onBackClick(); });
}

// An open question is kept and the new one fails, so one product's confirmation cannot be taken
// for another's.
Future<bool> ConfirmPurchasePopupUIPanel::inquire(const ProductInfo& info) {
    if (pending())
        return Futures::failure(LocalizedException("Exception_Purchasing_DuplicatedPurchaseRequest"));
    // Just the first reward stands for the product. For a bundle it is used only for its type,
    // which selects the bonuses to add up.
    const RewardPtr& reward = elementAt(info.getRewards(), 0);

    // Checked before anything is written, so that a refused product leaves the popup as it was.
    if (!info.isBundle()) {
        // Bundles skip this, as their first reward is not drawn.
        switch (reward->type()) {
        case RewardType::Soul:
        case RewardType::Accessory:
        case RewardType::Gacha: throw ArgumentException("Unhandled Item Data Type: " + toText(reward->type()));
        default: break;
        }
    }

    const std::string extra = extraText(info, reward->type());
    setProperty("extra", extra);
    bonus.setEnabled(!extra.empty());
    // `fill` writes only what its kind of reward needs, so everything is emptied first. A
    // character shown after a boost would otherwise still carry the boost's duration.
    itemController.setProperty("amount", std::string());
    itemController.setProperty("duration", std::string());
    agentSpine.clearModel();
    if (info.isBundle()) {
        // A bundle has no state of its own and borrows that of the non-consumables: one icon and a
        // name.
        itemController.setCurrentState(RewardType::NonConsumable);
        icon.setSpriteName(RuntimeArtResolver::getShopArt(SpriteResolver::getBundleSpriteName(info.productId)));
        setProperty("name", LocalizationResolver::localizedNonConsumable(info.productId));
    } else {
        itemController.setCurrentState(reward->type());
        setProperty("name", reward->localizedDescription());
        fill(*reward);
    }
    setProperty("cost", CostHandler::priceText(info.getCost()));

    // The request is stored before the panel is shown, so that an answer finds it.
    promise.emplace();
    showPanel();
    return promise->future();
}

// Sets the parts that depend on the kind of reward. A currency reward of 500 gets its icon and
// "x500", a boost or instant cash its icon and duration, and a character a model in place of an
// icon.
void ConfirmPurchasePopupUIPanel::fill(const IReward& anyReward) {
    visitReward(anyReward, [this]<class Reward>(const Reward& reward) {
        if constexpr (std::same_as<Reward, CurrencyReward>) {
            icon.setSpriteName(SpriteResolver::getSpriteName(reward));
            itemController.setProperty("amount", "x" + reward.amount.toString());
        } else if constexpr (std::same_as<Reward, CharacterReward>) {
            // Without a row the model stays cleared, as `inquire` left it.
            if (const BaseCharacterInfo* row = CharacterInfoResolver::getCharacterInfo(reward))
                agentSpine.setModel(row->uiModelPath);
        } else if constexpr (std::same_as<Reward, BoostReward> || std::same_as<Reward, InstantCashReward>) {
            icon.setSpriteName(SpriteResolver::getSmallSpriteName(reward));
            itemController.setProperty("duration", LocalizationResolver::localizeDuration(reward));
        } else {
            icon.setSpriteName(SpriteResolver::getSmallSpriteName(reward));
        }
    });
}

// A second tap after the first has been answered finds nothing pending and does nothing.
void ConfirmPurchasePopupUIPanel::answer(bool confirmed) {
    if (!pending())
        return;
    // Whoever hears the answer may ask again at once, so the request is forgotten first.
    const Promise<bool> answered = *std::exchange(promise, std::nullopt);
    // Names the base class on purpose: with the request already forgotten, this class's own
    // `hidePanel` would take its last line and hide the panel immediately.
    AnimatedPopupUIPanelElement::hidePanel();
    answered.resolve(confirmed);
}

// Closing the popup without a choice counts as a no, so the waiting purchase is not left without
// an answer.
void ConfirmPurchasePopupUIPanel::hidePanel() {
    if (pending()) {
        const Promise<bool> answered = *std::exchange(promise, std::nullopt);
        // Hidden before the answer is given, so that a question asked in response does not have
        // its panel closed.
        hidePanelImmediate();
        answered.resolve(false);
        return;
    }
    // Nothing was asked or it is already answered, so there is just the panel to hide.
    hidePanelImmediate();
}

}  // namespace Kestin::Orvale
