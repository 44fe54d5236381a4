/*
 * Wires the floating buttons to their screens and popups and keeps them in step with the game. The
 * constructor sets the click handlers, adds the badges, registers the watches and then draws the
 * first state, partly through the same show methods that the watches call. One group of watches
 * stays for the life of the bar, while those for the TV, the daily reward and the store are
 * replaced as the world, the tutorial or the package changes. The start of a tutorial hides
 * several buttons, and its end decides anew which of them return.
 */
#include "game/flow/menu/LeftBarUIElement.h"

#include "game/config/tables/ProductInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/screens/ShopState.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/tutorial/TutorialID.h"
#include "game/flow/widgets/DailyUses.h"
#include "game/flow/widgets/NotifierElement.h"
#include "game/persistence/login/screens/FBRewardPopupUIPanel.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/missions/MainMissionController.h"
#include "game/progression/tv/TVDropController.h"
#include "game/progression/tv/screens/TVBurstPopUIPanel.h"
#include "game/progression/tv/screens/TVPopupUIPanel.h"
#include "game/shop/packages/PackageController.h"
#include "game/shop/packages/screens/PackagePopupUIPanel.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/FirstPurchaseGiftPopupPanel.h"
#include "game/shop/store/IAPController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"

namespace Kestin::Orvale {

namespace {

constexpr char firstPurchaseGift[] = "Gift_FirstPurchase";
/// The shop's section of the login calendars.
constexpr char dailyRewardShopSection[] = "DailyReward";

// Counts purchases of the gift product itself. After some other product is bought this is still
// false, so the gift stays on offer.
bool hasFirstPurchaseGift() {
    return ShopController::instance().getProductPurchasedCount(firstPurchaseGift) > 0;
}

void open(GameState screen, StateParamPtr param = nullptr) {
    GameStateMachine::instance().goToStateSafe(screen, std::move(param));
}

void openGacha() {
    // State ids are compared by their order: the tap works up to and including the gacha step and
    // is ignored in any later state.
    if (TutorialController::currentStateId() > static_cast<int>(TutorialID::T2_GachaIcon))
        return;
    open(GameState::UI_Gacha);
    EventManager::instance().triggerEvent(TutorialEvents::onGachaSelected);
}

}  // namespace

LeftBarUIElement::LeftBarUIElement() {
    attachActions();
    attachBadges();
    watchGame();

    // Only the handler that onEndTutorial sets up can bring this button back.
    dailyRewardButton.setEnabled(false);
    firstPurchaseGiftButton.setEnabled(!hasFirstPurchaseGift());
    mainMissionButton.setEnabled(MainMissionController::instance().currentMission().getValue() != nullptr);
    showTVBurstGauge();
    showSocialReward();
    showPackage();
}

void LeftBarUIElement::attachActions() {
    gachaButton.setLeftClick(openGacha);
    mainMissionButton.setLeftClick([] { open(GameState::UI_MainMission); });
    achievementButton.setLeftClick([] { open(GameState::UI_Achievement); });
    dailyRewardButton.setLeftClick(
        [] { open(GameState::UI_Shop, std::make_shared<ShopState::Param>(std::string(dailyRewardShopSection))); });
    fBRewardButton.setLeftClick([] { FBRewardPopupUIPanel::instance().inquire(true); });
    tvButton.setLeftClick([] { TVPopupUIPanel::instance().showPanel(); });
    tvBurstButton.setLeftClick([] { TVBurstPopUIPanel::instance().showPanel(); });
    packageButton.setLeftClick([] { PackagePopupUIPanel::instance().showPanel(); });
    firstPurchaseGiftButton.setLeftClick([] {
        FirstPurchaseGiftPopupPanel::instance().inquire(ProductDisplayinfoManager::instance().at(firstPurchaseGift));
    });
    upArrow.setLeftClick([] { CameraController::instance().GoToTop(); });
    downArrow.setLeftClick([] { CameraController::instance().GoToBottom(); });

    // The button shows and hides with its timer, so hiding the timer when its time is up takes the
    // offer off the bar.
    tvTimer.setTimeUpCallback([this] { tvTimer.hide(); });
    packageTimer.setTimeUpCallback([this] { packageTimer.hide(); });
}

void LeftBarUIElement::attachBadges() {
    gachaButton.attach<NotifierElement>("notifier",
                                        std::vector<std::string>{NotifierID::GACHA, NotifierID::GACHA_DAILY});
    mainMissionButton.attach<NotifierElement>("notifier", NotifierID::MAIN_MISSION);
    achievementButton.attach<NotifierElement>("notifier", NotifierID::DAILY_MISSION);
    firstPurchaseGiftButton.attach<NotifierElement>("notifier", NotifierID::FIRST_PURCHASE_GIFT);
    for (ButtonElement* button : {&gachaButton, &mainMissionButton, &achievementButton, &tvBurstButton})
        button->attach<AutoPlayTweenElement>("", "shine", true);
}

void LeftBarUIElement::watchGame() {
    const auto& profile = UserProfileController::instance();
    watches = {profile.onStartTutorial().register_([this] { onStartTutorial(); }),
               profile.onEndTutorial().register_([this] { onEndTutorial(); }),
               profile.mapIDVar().explicitHandle([this](const std::string& worldId) { watchTV(worldId); }),
               DailyLimitController::instance().dailyLimitMap()->monitor(DailyLimitType::TV100xBoost_watchAd,
                                                                         [this] { showTVBurstGauge(); }),
               StatisticController::instance().statistics()->monitor(StatisticController::FB_FIRST_LINKED.name,
                                                                     [this] { showSocialReward(); }),
               PackageController::instance().package().explicitHandle([this](const PackagePtr&) { showPackage(); }),
               ShopController::instance().productBoughtMap()->registerNewValue(
                   [this](const std::string& productId, int count, int) {
                       // An entry whose count is zero is no purchase and must not touch the gift's
                       // button or badge.
                       if (count > 0)
                           onPurchase(productId);
                   }),
               MainMissionController::instance().currentMission().explicitHandle(
                   [this](const MainMissionPtr& mission) { mainMissionButton.setEnabled(mission != nullptr); })};
}

void LeftBarUIElement::setEnabled(bool enabled) {
    UIElement::setEnabled(enabled);
    // Both countdowns are brought up to date whenever the bar is shown; hiding it needs no such
    // step.
    if (enabled) {
        tvTimer.catchUp();
        packageTimer.catchUp();
    }
}

void LeftBarUIElement::setActiveArrow(bool up, bool down) {
    upArrow.setEnabled(up);
    downArrow.setEnabled(down);
}

void LeftBarUIElement::onStartTutorial() {
    // These two watches go before the buttons are hidden, or a change in the daily reward or in
    // the current world's TV record could show its button again during the tutorial.
    dailyRewardWatch = {};
    tvWatch = {};
    tvTimer.hide();
    for (ButtonElement* button : {&tvBurstButton, &firstPurchaseGiftButton, &dailyRewardButton, &achievementButton})
        button->setEnabled(false);
}

void LeftBarUIElement::onEndTutorial() {
    // Run once by hand for the present value and then on each change. A sequence without content
    // counts as false and hides the button.
    const auto showDailyReward = [this] {
        dailyRewardButton.setEnabled(
            DailyRewardController::instance().dailyRewardNotifierCheckSeq()->tryGetContent().value_or(false));
    };
    showDailyReward();
    dailyRewardWatch = DailyRewardController::instance().dailyRewardNotifierCheckSeq()->onAnyChange(showDailyReward);

    tvBurstButton.setEnabled(true);
    achievementButton.setEnabled(true);
    firstPurchaseGiftButton.setEnabled(!hasFirstPurchaseGift());
    // The TV watch was dropped when the tutorial started, so it is taken up again for the world
    // the player is in now.
    watchTV(UserProfileController::instance().mapID());
}

// Follows the TV record of one world at a time. The old watch goes first, so an empty id leaves no
// world followed and the timer as it stands.
void LeftBarUIElement::watchTV(const std::string& worldId) {
    tvWatch = {};
    if (worldId.empty())
        return;
    showTV(worldId);
    // The id is copied into the handler, because the reference may no longer be valid when the
    // record changes.
    tvWatch = TVDropController::instance().tvMap()->monitor(worldId, [this, worldId] { showTV(worldId); });
}

void LeftBarUIElement::showTV(const std::string& worldId) {
    const TVRecordPtr tv = TVDropController::instance().tvMap()->getOrDefault(worldId);
    // A world without a record is treated like one whose offer has ended. The comparison is
    // strict, so at exactly the end time the offer still counts as running.
    if (!tv || SynchronizedTime::now() > tv->endTime) {
        tvTimer.hide();
        return;
    }
    // The currency is set before the timer brings the button up, so that it does not appear with
    // the look of the last world.
    tvButton.setCurrentState(WorldInfoManager::instance().at(worldId).currency);
    tvTimer.showUntil(tv->endTime);
}

// Reads the day's uses afresh on every call. Once none remain, the gauge is hidden but the button
// around it stays.
void LeftBarUIElement::showTVBurstGauge() {
    const DailyUses uses(DailyLimitType::TV100xBoost_watchAd);
    fillSprite.setFill(uses.usedShare());
    fillText.setText(uses.toString());
    fillSprite.setEnabled(uses.remaining > 0);
}

void LeftBarUIElement::showSocialReward() {
    fBRewardButton.setEnabled(!StatisticController::instance().getStatistic(StatisticController::FB_FIRST_LINKED));
}

void LeftBarUIElement::showPackage() {
    // Dropped first, so that a package which has since been replaced cannot start the timer with
    // its old expiry when the store becomes ready.
    storeWatch = {};
    const PackagePtr package = PackageController::instance().package().getValue();
    // No package, an empty id and a package that has ended all mean that nothing is on offer.
    // Otherwise the countdown waits for the store to be initialized, with the expiry time read
    // here and kept in the handler.
    if (!package || package->currentId.empty() || package->isEnded())
        packageTimer.hide();
    else
        storeWatch = IAPController::instance().registerOnInitialized(
            [this, end = package->expiryTime()] { packageTimer.showUntil(end); });
}

// Handles three cases. Once the gift itself has been bought, its button and badge go, and later
// purchases merely repeat that. While it has not, a product found in the IAP catalog raises the
// badge. Any other product, such as one that is not in that catalog, changes nothing.
void LeftBarUIElement::onPurchase(const std::string& productId) {
    if (hasFirstPurchaseGift()) {
        firstPurchaseGiftButton.setEnabled(false);
        NotifyController::instance().deactivateNotifier(NotifierID::FIRST_PURCHASE_GIFT);
    } else if (IapCatalogManager::instance().tryGetValue(productId)) {
        NotifyController::instance().activateNotifier(NotifierID::FIRST_PURCHASE_GIFT);
    }
}

}  // namespace Kestin::Orvale
