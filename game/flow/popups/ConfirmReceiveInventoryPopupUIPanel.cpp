/*
 * Queues granted rewards and shows them one after another as cards in a single popup.
 * RewardDispatcher fills the queue, and a run starts when the shop or another caller asks for
 * showQueue. Within a run, showNext takes the front card, fills the window and plays the sound,
 * until an empty queue ends the run. The optional promise marks a run as open: endRun empties it,
 * hides the window and resolves it with whether all cards were seen.
 */
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/widgets/BlingTweenElement.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/shop/products/ShopController.h"
#include "game/world/rewards/Reward.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/IAudioSystem.h"
#include "zustage/services/language/LocalizedException.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

// The sound waits for its bank to load, so it may start a little after the card appears. Without
// an audio system the card is silent.
void playFanfare() {
    if (IAudioSystem* audio = AudioController::instance())
        audio->loadBankAudio(AudioChannels::SFX).onSuccess([] {
            AudioController::instance()->play(AudioChannels::SFX, "event:/award", true);
        });
}

LocalizedText daysText(int days) {
    return LocalizedText("TimerFormat_Dd", days);
}

/// The line beneath the reward's name, if it has one: an agent or a product for keeps has no count.
std::optional<Value> countText(const IReward& reward) {
    if (const auto* currency = reward.as<CurrencyReward>())
        return "x" + BigIntegerExtension::toDisplayString(currency->amount);
    // An amount of 3 reads "x3".
    if (const auto* counted = reward.as<CountedReward>())
        return formatText("x{0}", counted->amount);
    if (const auto* subscription = reward.as<SubscriptionReward>())
        return daysText(subscription->duration);
    if (const auto* calendar = reward.as<DailyRewardReward>())
        return daysText(calendar->quota);
    return std::nullopt;
}

// Spends the reward from the inventory at once. Kinds other than instant cash and boosts come back
// as a failed validation, not as a throw, so that the caller can show the failure like one from
// the inventory.
Validation<bool> useOne(const IReward& reward) {
    auto& inventory = InventoryController::instance();
    if (const auto* cash = reward.as<InstantCashReward>())
        return inventory.useInstantCash(cash->duration);
    if (const auto* boost = reward.as<BoostReward>())
        return inventory.useBoost(boost->multiplier, boost->duration);
    return Validation<bool>::failure(std::make_exception_ptr(LocalizedException::InvalidOperation()));
}

}  // namespace

REGISTER_PANEL(ConfirmReceiveInventoryPopupUIPanel, "UI/Popup/confirmation_receive_inventory_popup_panel");

ConfirmReceiveInventoryPopupUIPanel& ConfirmReceiveInventoryPopupUIPanel::instance() {
    // Allocated once and never deleted, so the lambdas that capture the panel cannot outlive it.
    static auto& panel = *new ConfirmReceiveInventoryPopupUIPanel;
    return panel;
}

ConfirmReceiveInventoryPopupUIPanel::ConfirmReceiveInventoryPopupUIPanel()
    : rewardItem(attach<SubUIElement<RewardItemInnerElement>>("rewardItem")),
      iapItem(attach<SubUIElement<SmallIapRewardItemElement>>("iap")),
      character(attach<UISkeletonModelElement>("Character")) {
    useButton.setEnabled(false);
    attach<ButtonElement>("confirmButton", [this] { showNext(); });
    attach<AutoPlayTweenElement>("rotateBg", "rotate", true);
    attach<BlingTweenElement>("bling");

    feeds.addRegistration(
        {RewardDispatcher::onEnqueued().register_(
             [this](const RewardPtr& reward, bool firstPurchaseBonus) { Enqueue(reward, firstPurchaseBonus); }),
         ShopController::instance().onShowQueue().register_([this] { showQueue(); })});
    // What waits, or is up, was granted to the progress that a reset replaces: the reloaded one may not hold it. A card
    // whose template is still loading is not on the popup stack that the reset clears, so the run ends here, or the
    // card would show itself over the reloaded game.
    GameStateMachine::instance().onResetUser(
        [this] {
            // Emptied before the run ends, because resolving the promise may run code that looks
            // at the queue.
            queue.clear();
            endRun(false);
            if (!canvasGroup.interactable())
                setEnabled(false);  // not up yet, so there is no hide to play
        },
        [this] { queue.clear(); });
}

// Only stores the card, and opens nothing. The reward must not be null, as its type is read at
// once.
void ConfirmReceiveInventoryPopupUIPanel::Enqueue(RewardPtr reward, bool firstPurchaseBonus) {
    if (reward->type() != RewardType::Accessory && reward->type() != RewardType::Gacha)
        queue.push_back({std::move(reward), firstPurchaseBonus});
}

Future<bool> ConfirmReceiveInventoryPopupUIPanel::showQueue() {
    if (queue.empty() || TutorialController::isActive())
        return Futures::sFalse();
    if (promise)
        return promise->future();

    // The future is kept in a local before the first card is shown, so the return value does not
    // depend on the promise still being there afterwards.
    const Future<bool> run = promise.emplace().future();
    showNext();
    return run;
}

std::vector<RewardPtr> ConfirmReceiveInventoryPopupUIPanel::takeQueued(std::size_t waiting) {
    // The count is capped at the queue's size. With five cards and `waiting` 2, the last three are
    // taken. With `waiting` 7 the start falls on the end, and the result is empty.
    const auto from = queue.begin() + static_cast<std::ptrdiff_t>(std::min(waiting, queue.size()));
    std::vector<RewardPtr> taken;
    taken.reserve(static_cast<std::size_t>(queue.end() - from));
    for (auto card = from; card != queue.end(); ++card)
        taken.push_back(std::move(card->reward));
    // Moving the rewards out left empty cards behind, which have to go before anything reads the
    // queue again. The first purchase mark of each goes with them.
    queue.erase(from, queue.end());
    return taken;
}

void ConfirmReceiveInventoryPopupUIPanel::hidePanel() {
    endRun(false);
}

// Serves both the start of a run and the confirm button. Finding the queue empty therefore means
// that the player has confirmed or used the last card, and the run ends with true.
void ConfirmReceiveInventoryPopupUIPanel::showNext() {
    if (queue.empty()) {
        endRun(true);
        return;
    }
    // The cards of one run come in one window: what it hid beneath it stays hidden from one card to the next.
    std::vector<ButtonElement*> beneath = takeBeneath();
    hidePanelImmediate();
    keepBeneath(std::move(beneath));
    // Taken off the queue before it is shown, so `queued()` does not count the card on screen, and
    // closing the popup early does not bring that card back in the next run.
    const Card card = std::move(queue.front());
    queue.pop_front();
    fillCard(card);
    showPanel();
    playFanfare();
}

void ConfirmReceiveInventoryPopupUIPanel::endRun(bool sawAll) {
    // The promise is emptied first. A second call, such as a hide after the run is over, then does
    // nothing, and a listener that calls showQueue while the promise resolves can open a new run.
    if (const auto run = std::exchange(promise, std::nullopt)) {
        // Called on the base class by name: this class's own hidePanel leads back to endRun.
        AnimatedPopupUIPanelElement::hidePanel();
        run->resolve(sawAll);
    }
}

// The one window is used for every card, so the count line and the use button are set again each
// time, whether on or off. Otherwise a card could keep them from the one before.
void ConfirmReceiveInventoryPopupUIPanel::fillCard(const Card& card) {
    const RewardPtr& reward = card.reward;
    const RewardType type = reward->type();
    state.setCurrentState(type);
    setProperty("title", LocalizationKey(card.firstPurchaseBonus ? "ReceiveUI_FirstPurchaseBonus" : "ReceiveUI_Title"));
    setProperty("itemName", reward->title());
    const std::optional<Value> count = countText(*reward);
    countLine.setEnabled(count.has_value());
    if (count)
        countLine.setProperty(BinderProperty::text, *count);
    showPicture(*reward);
    useButton.setEnabled(type == RewardType::Boost || type == RewardType::InstantCash);
    // The handler holds its own copy of the pointer, since the card itself is a local of showNext
    // and is gone by the time of the click.
    useButton.setLeftClick([this, reward] { use(*reward); });
}

// Fills one of three places, chosen by the reward's type: the figure, the shop picture, or the
// general item for all other types.
void ConfirmReceiveInventoryPopupUIPanel::showPicture(const IReward& reward) {
    switch (reward.type()) {
    case RewardType::Character: {
        // The cast is dereferenced unchecked, so a reward of type Character has to be a
        // CharacterReward.
        const BaseCharacterInfo* info = CharacterInfoResolver::getCharacterInfo(*reward.as<CharacterReward>());
        // A character without info passes an empty path.
        character.setModel(info ? info->uiModelPath : std::string());
        break;
    }
    case RewardType::Subscription:
    case RewardType::DailyReward:
    case RewardType::NonConsumable:
        iapItem.setContent(std::make_shared<SmallIapRewardItemElement>(SpriteResolver::getSmallSpriteName(reward)));
        break;
    default: rewardItem.setContent(std::make_shared<RewardItemInnerElement>(reward, CardName::Beside));
    }
}

// A failure leaves the card up beneath the message, so the player can still confirm it and keep
// the reward for later. Success moves on to the next card, or ends the run if this was the last.
void ConfirmReceiveInventoryPopupUIPanel::use(const IReward& reward) {
    if (const Validation<bool> used = useOne(reward); used.hasException())
        ConfirmationPopupUIPanel::instance().showException(used.exception());
    else
        showNext();
}

}  // namespace Kestin::Orvale
