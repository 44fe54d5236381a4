#include "game/shop/packages/screens/PackagePopupUIPanel.h"

#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/PackageInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/shop/packages/PackageController.h"
#include "game/shop/packages/screens/UIOnDemandPopupPackageElement.h"
#include "game/shop/products/screens/PurchaseRoad.h"
#include "game/shop/store/IAPController.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/Reward.h"
#include "zustage/ui/core/panels/UIRoot.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/TextureElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <memory>

namespace Kestin::Orvale {

REGISTER_PANEL(PackagePopupUIPanel, "UI/Package/package_popup_panel");

namespace {

/// Goes with the show that the offer asks for itself. A later show, such as the shop's, replaces it, and with it the
/// rule that this show belongs over the tower only.
struct OverTower final : StateParamOf<OverTower> {};

}  // namespace

PackageItemElement::PackageItemElement(const IReward& reward)
    : StateControl<bool>(reward.type() == RewardType::Character) {
    setProperty(BinderProperty::spriteName, PackagePopupUIPanel::getRewardSprite(reward));
    setProperty("name", reward.title());
    setProperty("amount", "x" + reward.getLocalizedAmount());
}

PackageCharacterElement::PackageCharacterElement(const CharacterReward& reward) {
    if (reward.characterType != CharacterType::Agent)
        throw ArgumentException("An offer's character must be an agent: " + reward.id);
    const AgentInfo& agent = AgentInfoManager::instance().at(reward.id);
    // The form that is sold: the card must not show another than the reward screen that follows the purchase.
    attach<TextureElement>().setTexture(agent.portraitPath);
    attach<StateControl<int>>("star", agent.rarity);
    attach<StateControl<int>>("awaken", agent.awaken);
    attachSubMap(std::make_shared<PackageItemElement>(reward), "item");
    setProperty("name", reward.title());
}

PackagePopupUIPanel& PackagePopupUIPanel::instance() {
    static auto& panel = *new PackagePopupUIPanel;
    return panel;
}

PackagePopupUIPanel::PackagePopupUIPanel()
    : frame(attach<UIOnDemandPopupPackageElement>("", true)),
      characters(characterGroupDisplay.attach<UISequence<PackageCharacterElement>>()),
      items(frame.attach<UISequence<PackageItemElement>>()) {
    characterGroupDisplay.spliceInto(*this, "character_group");
    characterGroupDisplay.spliceInto(*this, "character_detail");
    cancelButton.setLeftClick([this] {
        PackageController::instance().startCountdown();
        AnimatedPopupUIPanelElement::hidePanel();
    });
    dropCloseButton();
    packageReg = PackageController::instance().package().explicitHandle(
        [this](const PackagePtr& record) { onPackageUpdated(record); });
    // The screens are made after the tables have been read: every offer's contents count as a screen of their own.
    for (const PackageInfo* row : PackageInfoManager::instance().allValues())
        UIRoot::instance().declareContent(row->templateName);
}

void PackagePopupUIPanel::onPackageUpdated(const PackagePtr& record) {
    packageIapReg = {};
    if (enabled() && (!record || record->currentId.empty() || record->isEnded())) {
        AnimatedPopupUIPanelElement::hidePanel();
        timerContainer.setEnabled(false);
        timer.hide();
        return;
    }
    if (!record || !record->valid || record->currentId.empty() || !record->info())
        return;
    setupModel(*record->info());
    packageIapReg = IAPController::instance().registerOnInitialized([this, record] {
        timerContainer.setEnabled(true);
        timer.showUntil(record->expiryTime());
    });
}

void PackagePopupUIPanel::setupModel(const PackageInfo& row) {
    const ProductInfo* product = row.productInfo();
    if (!product)
        throw ArgumentException("The offer has no product: " + row.key);
    iapReg = IAPController::instance().registerOnInitialized(
        [this, product] { openButton.setProperty("price", CostHandler::priceText(product->getCost())); });
    frame.setModel(row.templateName);
    // Keys, like the rewards' names: the offer is made ready once, and the player may change the language after.
    setProperty("title", LocalizationResolver::productTitle(*product));

    std::vector<std::shared_ptr<PackageCharacterElement>> heroes;
    std::vector<std::shared_ptr<PackageItemElement>> goods;
    for (const RewardPtr& reward : product->getRewards()) {
        if (reward->type() == RewardType::NonConsumable)
            continue;
        if (const auto* character = reward->as<CharacterReward>())
            heroes.push_back(std::make_shared<PackageCharacterElement>(*character));
        else
            goods.push_back(std::make_shared<PackageItemElement>(*reward));
    }
    characters.setSequence(heroes);
    items.setSequence(goods);
    characterGroupDisplay.setCurrentState(static_cast<int>(heroes.size()));
}

void PackagePopupUIPanel::inquire() {
    const PackagePtr record = PackageController::instance().package().getValue();
    const PackageInfo* row = record ? record->info() : nullptr;
    // Always asked: it may start the first wait or make the next offer current, which rebuilds this popup.
    const bool due = PackageController::instance().needToDisplayPopup();
    if (!row || !due)
        return;
    showPanel(std::make_shared<OverTower>());
    timer.catchUp();
    if (timer.duration() <= 0)
        timerContainer.setEnabled(false);
}

void PackagePopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    // The first show waits for the offer's art. An offer belongs over the tower only: if the player has gone elsewhere
    // by then, it is not closed, and so comes up on the next return to the tower.
    if (dynamic_cast<const OverTower*>(param.get()) &&
        GameStateMachine::instance().currentState() != GameState::Battle) {
        UIPanelElement::hidePanel();
        return;
    }
    AnimatedPopupUIPanelElement::onPanelShown(param, prevState);
    // An offer's day runs from when the player first sees it, so that it comes up with its countdown like any later
    // show of it. Closing or buying it starts the day only where this show did not.
    if (dynamic_cast<const OverTower*>(param.get()))
        PackageController::instance().startCountdown();
}

void PackagePopupUIPanel::displayPackage(const PackageInfo& row) {
    setupModel(row);
    showPanel();
    timer.catchUp();
}

void PackagePopupUIPanel::OnPurchaseClicked() {
    PackageController::instance().startCountdown();
    AnimatedPopupUIPanelElement::hidePanel();
    const PackagePtr record = PackageController::instance().package().getValue();
    const PackageInfo* row = record ? record->info() : nullptr;
    if (const ProductInfo* product = row ? row->productInfo() : nullptr)
        PurchaseRoad::bundleAndBuy(*product);
}

std::string PackagePopupUIPanel::getRewardSprite(const IReward& anyReward) {
    return visitReward(anyReward, []<class Reward>(const Reward& reward) -> std::string {
        if constexpr (std::same_as<Reward, CharacterReward>) {
            const BaseCharacterInfo* row = CharacterInfoResolver::getCharacterInfo(reward);
            return row ? row->iconName : std::string();
        } else if constexpr (std::same_as<Reward, InstantCashReward>) {
            return std::string(SpriteResolver::instantCashSpriteName);
        } else if constexpr (requires { SpriteResolver::getSpriteName(reward); }) {
            return SpriteResolver::getSpriteName(reward);
        } else {
            throw ArgumentOutOfRangeException(formatText("An offer cannot show a {0} reward.", reward.type()));
        }
    });
}

}  // namespace Kestin::Orvale
