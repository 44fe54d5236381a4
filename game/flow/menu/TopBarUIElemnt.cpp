/*
 * Fills the top bar with the current world's balances, the boost timers and their multipliers, and
 * the subscription that expires next. The constructor puts in placeholder figures, wires the
 * buttons, registers the watches and then draws everything once from the values already there. The
 * watches tied to a world sit in a group of their own, which initWorld replaces as the world
 * changes, while the others stay for the life of the bar.
 */
#include "game/flow/menu/TopBarUIElemnt.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/effects/GainEffects.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/screens/ItemInventoryState.h"
#include "game/flow/states/screens/ShopState.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/widgets/Balance.h"
#include "game/flow/widgets/NotifierElement.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/progression/boosts/BoostController.h"
#include "game/shop/products/ShopController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Seq.h"

#include <cmath>

namespace Kestin::Orvale {

namespace {

// Builds a click handler that does nothing while a tutorial is active. Both arguments are copied
// into it, as it runs long after this call has returned, and makeParam is called at the tap, so
// each opening gets a new parameter.
UIElement::Action opening(GameState screen, std::function<StateParamPtr()> makeParam = nullptr) {
    return [=] {
        if (!TutorialController::isActive())
            GameStateMachine::instance().goToStateSafe(screen, makeParam ? makeParam() : nullptr);
    };
}

// A multiplier of 3 reads x3, while 1 and 0 give an empty label because they raise nothing.
std::string multiplierLabel(int multiplier) {
    return multiplier > 1 ? formatText("x{0}", multiplier) : std::string();
}

}  // namespace

TopBarUIElemnt::TopBarUIElemnt() {
    // Stand in until initWorld binds the figures to a world's balances, and remain if there is no
    // world yet.
    for (const char* figure : {"money", "idleCash", "token"})
        setProperty(figure, std::string("0"));
    attachShortcuts();

    auto& boosts = BoostController::instance();
    auto& shop = ShopController::instance();
    auto& profile = UserProfileController::instance();
    watches = {boosts.firstActiveBoostSingleSeq()->onAnyChange([this] { showBoostTimers(); }),
               boosts.totalActiveBoostMultiplierSeq()->onAnyChange([this] { showMultipliers(); }),
               shop.foreverIncomeMultiplier()->onAnyChange([this] { showMultipliers(); }),
               shop.foreverIdleMultiplier().explicitHandle([this](int) { showMultipliers(); }),
               shop.closestExpirySubscriptionSeq()->onAnyChange([this] { showSubscription(); }),
               profile.mapIDVar().explicitHandle([this](const std::string& worldId) { initWorld(worldId); })};
    showBoostTimers();
    showMultipliers();
    showSubscription();
    initWorld(profile.mapID());
}

void TopBarUIElemnt::attachShortcuts() {
    attach<ButtonElement>("plusButton",
                          opening(GameState::UI_Shop, [] { return std::make_shared<ShopState::Param>(); }));
    attach<ButtonElement>("optionsButton", opening(GameState::UI_Option));
    attach<ButtonElement>("referralButton", opening(GameState::UI_Referral))
        .attach<NotifierElement>("notifier", NotifierID::REFERRAL_REWARD);
    subscriptionOverviewButton.setLeftClick(opening(GameState::UI_SubscriptionOverview));

    boostOverviewButton.setLeftClick([] { ItemInventoryState::open(ItemInventoryTab::Overview); });
    boostOverviewButton.spliceInto(idleBoostTimer);
    boostOverviewButton.spliceInto(activeBoostTimer);
}

void TopBarUIElemnt::setEnabled(bool enabled) {
    UIElement::setEnabled(enabled);
    // The days left on a subscription are worked out only when it is drawn, so they would grow
    // stale on a bar that is shown again much later.
    if (enabled) {
        showBoostTimers();
        showSubscription();
    }
}

void TopBarUIElemnt::initWorld(const std::string& worldId) {
    // The last world's watches go before the new ones are made, so that two worlds never write to
    // the same figures.
    worldWatches.unregister();
    if (worldId.empty())
        return;

    const WorldInfo& world = WorldInfoManager::instance().at(worldId);
    currencyState.setCurrentState(world.currency);
    tokenState.setCurrentState(world.token);
    // The last handler holds a copy of the currency, so it plays the effect of the world it was
    // registered for.
    worldWatches = {Balance::showMoney(*this, "money", world.currency),
                    Balance::showTokens(*this, "token", world.token),
                    Balance::showIdleRate(*this, "idleCash", world.currency),
                    InventoryController::instance().onInstantCashUsed().register_(
                        [currency = world.currency] { GainEffects::playCurrency(currency); })};
}

// The sources are added, not multiplied: a boost of 4 with a permanent multiplier of 2 reads x6. A
// source without content adds 0, so the other one shows unchanged. The two labels share the boost
// and differ in the permanent part, one for active income and one for idle.
void TopBarUIElemnt::showMultipliers() {
    const auto& shop = ShopController::instance();
    const int boosted = BoostController::instance().totalActiveBoostMultiplierSeq()->tryGetContent().value_or(0);
    const int income = shop.foreverIncomeMultiplier()->tryGetContent().value_or(0);
    activeBoostTimer.setProperty("multiplier", multiplierLabel(boosted + income));
    idleBoostTimer.setProperty("multiplier", multiplierLabel(boosted + shop.foreverIdleMultiplier().getValue()));
}

void TopBarUIElemnt::showBoostTimers() {
    // Both timers count down to the expiry of the same boost. Without one both hide, and the
    // caption is shown instead.
    const auto endingNext = BoostController::instance().firstActiveBoostSingleSeq()->tryGetContent();
    for (DeadlineTimer* timer : {&idleBoostTimer, &activeBoostTimer}) {
        if (endingNext)
            timer->showUntil((*endingNext)->expiryTime());
        else
            timer->hide();
    }
    whileAwayCaption.setEnabled(!endingNext);
}

void TopBarUIElemnt::showSubscription() {
    const SubscriptionPtr endingNext =
        ShopController::instance().closestExpirySubscriptionSeq()->tryGetContent().value_or(nullptr);
    // The texts are set only when there is a subscription. Without one the button is disabled
    // below, so what it last said does not show.
    if (endingNext) {
        const double daysLeft = SynchronizedTime::timeUntil(endingNext->expiryTime()).totalDays();
        const ProductInfo* product = endingNext->info().productInfo();
        // Rounded to the nearest day, with halves going to the even number by default: 2.6 days
        // read 3, 2.5 read 2 and 0.4 read 0.
        subscriptionOverviewButton.setProperty("expireDay", static_cast<int>(std::nearbyint(daysLeft)));
        // A subscription whose product is not found gets an empty name.
        subscriptionOverviewButton.setProperty(
            "subscriptionName", product ? LocalizationResolver::productTitle(*product) : Value(std::string()));
    }
    subscriptionOverviewButton.setEnabled(endingNext != nullptr);
}

}  // namespace Kestin::Orvale
