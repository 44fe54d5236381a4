/*
 * Shows what a bundle contains and turns the player's choice into a future. `inquire` builds an
 * element for each reward, opens the panel and returns the future; the buttons and `hidePanel` all
 * end in `answer`, which resolves it. The one shared panel holds at most one open question, kept
 * in `promise`, which is emptied before it is resolved.
 */
#include "game/shop/products/screens/BundleContentPopupUIPanel.h"

#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/art/RuntimeArtResolver.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/flow/widgets/SoulItemElement.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <optional>

namespace Kestin::Orvale {

REGISTER_PANEL(BundleContentPopupUIPanel, "UI/Shop/bundle_content_panel");

namespace {

// Keeps the key and the number apart, so the text can be formed again in another language.
LocalizedText days(int count) {
    return LocalizedText("TimerFormat_Dd", count);
}

/// Open from the start, or opened by the player since.
bool worldOpen(const WorldInfo& world) {
    // A world open from the start needs no record of the player's. For the others, a missing
    // record counts as closed.
    if (world.unlocked)
        return true;
    const WorldRecordPtr record = UserProfileController::instance().worldRecordMap()->getOrDefault(world.worldID);
    return record && record->unlocked;
}

}  // namespace

// Fills one of three slots according to the kind of reward: a plain picture, a soul or a
// character. Name and count start with general values that the branches replace where a kind needs
// its own. The state set at the end is the reward's type.
BundleItemElement::BundleItemElement(const IReward& anyReward)
    : item(attach<SubUIElement<SmallIapRewardItemElement>>("itemContainer")),
      agentSoul(attach<SubUIElement<SoulItemElement>>("AgentSoul")),
      character(attach<SubUIElement<CharacterIconElement>>("Character")) {
    const auto picture = [this](std::string spriteName) {
        item.setContent(std::make_shared<SmallIapRewardItemElement>(std::move(spriteName)));
    };
    // Keys and a key's texts rather than finished texts, so that the contents follow a change of language.
    Value name = anyReward.title();
    // Holds for kinds that set no count of their own, such as souls and tokens.
    Value count = "x" + anyReward.getLocalizedAmount();
    std::optional<LocalizedText> usedAt;
    // The branch is chosen at compile time for each reward class. A class not named here falls to
    // the last branch and gets its small sprite with the general name and count.
    visitReward(anyReward, [&]<class Reward>(const Reward& reward) {
        if constexpr (std::same_as<Reward, CurrencyReward>) {
            picture(SpriteResolver::getSpriteName(reward));
            // Currency amounts are big integers and go through their own display format.
            count = "x" + BigIntegerExtension::toDisplayString(reward.amount);
        } else if constexpr (std::same_as<Reward, CharacterReward>) {
            // Without a row the character slot stays empty, while the name and count still appear.
            if (const BaseCharacterInfo* row = CharacterInfoResolver::getCharacterInfo(reward))
                character.setContent(std::make_shared<CharacterIconElement>(*row));
            count = std::string("x1");
        } else if constexpr (std::same_as<Reward, AgentSoulReward>) {
            agentSoul.setContent(std::make_shared<SoulItemElement>(reward));
        } else if constexpr (std::same_as<Reward, SubscriptionReward>) {
            picture(SpriteResolver::getSmallSpriteName(reward));
            name = LocalizationResolver::subscriptionDescriptionName(reward.subscriptionType);
            // The amount of a subscription is its length, so 30 is shown as a text for 30 days and
            // not as "x30".
            count = days(reward.duration);
        } else if constexpr (std::same_as<Reward, DailyRewardReward>) {
            picture(SpriteResolver::getSmallSpriteName(reward));
            name = LocalizationResolver::dailyRewardName(reward.dailyRewardType);
            count = days(reward.quota);
        } else if constexpr (std::same_as<Reward, TokenReward>) {
            picture(SpriteResolver::getSmallSpriteName(reward));
            // A ticket for a gacha of a later world is of no use until then, which the buyer should know.
            // Read each time the bundle is shown, so that a world opened since no longer stands in the way.
            usedAt = LocalizationResolver::tokenUseName(reward.tokenType, worldOpen);
        } else if constexpr (std::same_as<Reward, NonConsumableReward>) {
            picture(SpriteResolver::getSmallSpriteName(reward));
            count = std::string("x1");
        } else if constexpr (std::same_as<Reward, AccessoryReward> || std::same_as<Reward, GachaReward>) {
            // Thrown from the constructor, so it leaves `inquire` before an earlier question or
            // the panel's contents are touched.
            throw ArgumentOutOfRangeException(formatText("A bundle cannot hold a {0} reward.", reward.type()));
        } else {
            picture(SpriteResolver::getSmallSpriteName(reward));
        }
    });
    setCurrentState(anyReward.type());
    setProperty("name", std::move(name));
    // Has a value for tokens alone, and then just when `tokenUseName` returned a place, so the
    // line is hidden for the rest.
    use.setEnabled(usedAt.has_value());
    if (usedAt)
        use.setProperty("text", std::move(*usedAt));
    setProperty("count", std::move(count));
}

BundleContentPopupUIPanel& BundleContentPopupUIPanel::instance() {
    static auto& panel = *new BundleContentPopupUIPanel;
    return panel;
}

BundleContentPopupUIPanel::BundleContentPopupUIPanel()
    : contentList(attach<UISequence<BundleItemElement>>("contentList")) {
    dropCloseButton();
}

// Lets a caller ask for any product and carry on with the answer, without testing for a bundle
// itself.
Future<bool> BundleContentPopupUIPanel::inquire(const ProductInfo& info) {
    if (!info.isBundle())
        return Futures::sTrue();

    // Built before anything changes, so that a bundle that cannot be shown leaves an open question as it was.
    std::vector<std::shared_ptr<BundleItemElement>> items;
    for (const RewardPtr& reward : info.getRewards())
        items.push_back(std::make_shared<BundleItemElement>(*reward));

    // The old promise is taken out of the member before it is resolved, because resolving can run
    // the waiting code, which must not find a request that is already answered.
    if (promise) {
        const Promise<bool> earlier = *std::exchange(promise, std::nullopt);
        earlier.resolve(false);
    }
    promise.emplace();
    setProperty("title", LocalizationResolver::productTitle(info));
    contentList.setSequence(items);
    buyButton.setProperty("cost", CostHandler::priceText(info.getCost()));
    // The panel is reused, so the image is switched off for a hidden product; otherwise the
    // picture of the bundle shown before would remain.
    const bool pictured = info.category != ProductCategory::Hidden;
    bundleSprite.setEnabled(pictured);
    if (pictured)
        bundleSprite.setSpriteName(RuntimeArtResolver::getShopArt(SpriteResolver::getBundleSpriteName(info.productId)));
    // Taken before the panel is shown: an answer empties `promise`, after which it could no longer
    // be asked for its future.
    const Future<bool> answered = promise->future();
    showPanel();
    return answered;
}

// The same panel serves every bundle, so the list would otherwise open where the last one was
// left.
void BundleContentPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    scrollRect.scrollToTop();
    AnimatedPopupUIPanelElement::onPanelShown(param, prevState);
}

void BundleContentPopupUIPanel::answer(bool buy) {
    // With no question open there is nobody to answer, but `hidePanel` must still be able to close
    // a visible panel.
    if (!promise) {
        if (enabled())
            hidePanelImmediate();
        return;
    }
    // The order matters: the request is forgotten, the panel hidden, and then the answer given. A
    // listener that opens this panel again at once would otherwise have its new question hidden.
    const Promise<bool> answered = *std::exchange(promise, std::nullopt);
    hidePanelImmediate();
    answered.resolve(buy);
}

}  // namespace Kestin::Orvale
