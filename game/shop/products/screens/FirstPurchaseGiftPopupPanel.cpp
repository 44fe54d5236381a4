/*
 * Shows one shop product in a popup built from its display row, and derives a gift popup from it.
 * ProductPopupPanel::inquire looks up the product, splits its rewards into featured and other
 * ones, and shows the panel; without a product it logs, shows nothing and leaves productInfo null.
 * FirstPurchaseGiftPopupPanel runs that inquire first and then sets its claim button from the
 * purchase counts of ShopController. Its open button is set in the constructor and turned off
 * later by a listener on those counts.
 */
#include "game/shop/products/screens/FirstPurchaseGiftPopupPanel.h"

#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/shop/packages/screens/UIOnDemandPopupPackageElement.h"
#include "game/shop/products/ShopController.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/core/panels/UIRoot.h"
#include "zustage/ui/elements/TextureElement.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>

namespace Kestin::Orvale {

REGISTER_PANEL(FirstPurchaseGiftPopupPanel, "UI/ProductPopup/product_popup_panel");

// A featured reward

ProductFeatureReward::ProductFeatureReward(const IReward& reward)
    : slot(attach<SubUIElement<RewardItemInnerElement>>("reward")) {
    setProperty("name", reward.title());
    slot.setContent(std::make_shared<RewardItemInnerElement>(reward));
    // An entry of featureRewardTypes that is no character ends in the throw below, which stops
    // ProductPopupPanel::inquire before it changes the title or the lists.
    if (const auto* character = reward.as<CharacterReward>()) {
        setCharacter(*character);
        return;
    }
    setProperty(BinderProperty::texture2d, std::string());
    rarity.setCurrentState(-1);
    awaken.setCurrentState(-1);
    slot.setContent(nullptr);
    setLeftClick([] {});
    throw ArgumentException(formatText("Invalid reward type {0}", reward.type()));
}

void ProductFeatureReward::setCharacter(const CharacterReward& reward) {
    const BaseCharacterInfo* row = CharacterInfoResolver::getCharacterInfo(reward);
    if (!row)
        throw ArgumentException("No character " + reward.id);
    rarity.setCurrentState(row->rarity);
    awaken.setCurrentState(row->awaken);
    switch (reward.characterType) {
    case CharacterType::Agent: {
        // The form that is given, which the awaken mark beside it names.
        setProperty(BinderProperty::texture2d, AgentInfoManager::instance().at(reward.id).portraitPath);
        return;
    }
    // Managers take their picture from the row already found, while an agent needs a second lookup
    // by id.
    case CharacterType::BankManager:
    case CharacterType::ElevatorManager: setProperty(BinderProperty::texture2d, row->uiModelPath); return;
    }
    const std::string message = formatText("Invalid character type: {0}", reward.characterType);
    LogUtil::logError(message);
    throw ArgumentException(message);
}

// Any product

ProductPopupPanel::ProductPopupPanel()
    : productDisplayContainer(attach<UIOnDemandPopupPackageElement>("", false)),
      featureRewardList(featureRewardCountState.attach<UISequence<ProductFeatureReward>>("featureRewardList")),
      rewardList(attach<UISequence<RewardItemElement>>("rewardList")) {
    dropCloseButton();
    // The screens are made after the tables have been read: each product's contents count as a screen of their own.
    for (const ProductDisplayInfo* row : ProductDisplayinfoManager::instance().allValues())
        UIRoot::instance().declareContent(row->popupPath);
}

void ProductPopupPanel::inquire(const ProductDisplayInfo& displayInfo) {
    // Kept as a member because the claim button reads it at click time; each call overwrites it,
    // with null too.
    productInfo = displayInfo.getProductInfo();
    if (!productInfo) {
        LogUtil::logException(
            std::make_exception_ptr(ArgumentException("ProductInfo not found for " + displayInfo.productId)));
        return;
    }
    // Both lists are filled before the panel is touched. Of four rewards with one featured type
    // among them, featured gets one and others three, each in the order of getRewards.
    std::vector<std::shared_ptr<ProductFeatureReward>> featured;
    std::vector<std::shared_ptr<RewardItemElement>> others;
    for (const RewardPtr& reward : productInfo->getRewards()) {
        if (std::ranges::find(displayInfo.featureRewardTypes, reward->type()) != displayInfo.featureRewardTypes.end())
            featured.push_back(std::make_shared<ProductFeatureReward>(*reward));
        else
            others.push_back(std::make_shared<RewardItemElement>(reward));
    }
    setProperty("title", LocalizationResolver::productTitle(*productInfo));
    // The state is the number itself: two featured rewards select state 2, none selects state 0.
    featureRewardCountState.setCurrentState(static_cast<int>(featured.size()));
    featureRewardList.setSequence(featured);
    rewardList.setSequence(others);
    productDisplayContainer.setModel(displayInfo.popupPath);
    showPanel();
}

// The first-purchase gift

FirstPurchaseGiftPopupPanel& FirstPurchaseGiftPopupPanel::instance() {
    static auto& panel = *new FirstPurchaseGiftPopupPanel;
    return panel;
}

FirstPurchaseGiftPopupPanel::FirstPurchaseGiftPopupPanel() {
    openButton.setLeftClick([this] {
        hidePanel();
        onOpenButtonClicked();
    });
    claimButton.setLeftClick([this] {
        if (!productInfo)
            return;
        hidePanel();
        ShopController::instance().initiatePurhcase(*productInfo);  // the gift tells nothing of how it went
    });
    // Only the open button can be decided here; the claim button depends on the product, so
    // inquire sets it.
    openButton.setEnabled(!getAnyIapPurchased());
    claimButton.setEnabled(false);
    onAnyIapPurchased = ShopController::instance().productBoughtMap()->registerNewValue(
        [this](const std::string& productId, int count, int) {
            // A count for a product outside IapCatalog leaves the button on. The first one inside
            // it settles the matter, so the listener is dropped.
            if (count > 0 && IapCatalogManager::instance().tryGetValue(productId)) {
                openButton.setEnabled(false);
                onAnyIapPurchased = {};
            }
        });
}

void FirstPurchaseGiftPopupPanel::inquire(const ProductDisplayInfo& displayInfo) {
    ProductPopupPanel::inquire(displayInfo);
    // With some catalog product bought and the gift's own count at 0 the button is on; at a count
    // of 1 it is off. The productInfo test covers the early return of the base method.
    claimButton.setEnabled(getAnyIapPurchased() && productInfo &&
                           ShopController::instance().getProductPurchasedCount(displayInfo.productId) == 0);
}

void FirstPurchaseGiftPopupPanel::onOpenButtonClicked() {
    GameStateMachine::instance().goToStateSafe(GameState::UI_Shop);
}

bool FirstPurchaseGiftPopupPanel::getAnyIapPurchased() {
    const auto& shop = ShopController::instance();
    // An empty catalog, or purchases of products outside it only, gives false.
    return std::ranges::any_of(IapCatalogManager::instance().allValues(), [&](const IapCatalog* row) {
        return shop.getProductPurchasedCount(row->productId) > 0;
    });
}

}  // namespace Kestin::Orvale
