#include "game/persistence/notifiers/NotifyController.h"

#include "game/characters/gacha/GachaController.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/missions/MainMissionController.h"
#include "zuengine/observable/containers/ObservableSet.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>

namespace Kestin::Orvale {

using namespace NotifierID;

NotifyController& NotifyController::instance() {
    static auto& controller = *new NotifyController;
    return controller;
}

NotifyController::NotifyController() : raised(ObservableSet<std::string>::create()) {
    GameStateMachine::instance().onResetUser([this] { watches.unregister(); }, [this] { raised->clear(); });
}

void NotifyController::initialize(const ProfileData& profile) {
    // Dots raised earlier in this load stay, unless another profile was loaded and never reset: then they are its dots.
    if (!watches.empty()) {
        watches.unregister();
        raised->clear();
    }

    if (!profile.isRunOneTimeNotifierSetup)
        activateNotifier(INVASION);
    isRunOneTimeNotifierSetup = true;
    for (const std::string& id : profile.Notifier)
        activateNotifier(id);
    // A roll that was paid but never seen through, the game closed in the middle of it, waits behind the recruit
    // button. One whose cards this version no longer has is dropped with them, and so is the dot that leaving it
    // raised.
    if (GachaController::instance().unseenRoll())
        activateNotifier(GACHA);
    else if (profile.UnseenGachaRoll)
        deactivateNotifier(GACHA);
    // A dot is something to do now, and the evolution has nothing before awakening opens, which raises its dot. Saves
    // from before that rule may still hold it.
    if (GalleryController::instance().unlockedAwakenVar().getValue() < 1)
        deactivateNotifier(EVOLUTION);

    watchMenus();
    watchGacha();
    watchGallery();
    watchClaims();

    deactivateNotifier(CHEST);
    deactivateNotifier(ACCESSORY);
}

void NotifyController::save(ProfileData& profile) const {
    profile.isRunOneTimeNotifierSetup = isRunOneTimeNotifierSetup;
    profile.Notifier = raised->toList();
}

SetPtr<std::string> NotifyController::notifierSet() const {
    return raised;
}

void NotifyController::setNotifier(const std::string& key, bool active) {
    if (active)
        activateNotifier(key);
    else
        deactivateNotifier(key);
}

void NotifyController::activateNotifier(const std::string& key) {
    if (!raised->contains(key))
        raised->add(key);
}

void NotifyController::deactivateNotifier(const std::string& key) {
    if (raised->contains(key))
        raised->remove(key);
}

bool NotifyController::isWorldNotifier(const std::string& id) {
    return id.starts_with(WORLD) || id == PRESTIGE || id == GARDEN || id == EVOLUTION || id == BOUNTY_MISSION ||
           id == EXPEDITION || id == INVASION;
}

void NotifyController::watchMenus() {
    // Not views: these change the set that they listen to, and a view would hear the changes out of order.
    const auto refreshWorldMenu = [this] {
        setNotifier(MENU_WORLD, std::any_of(raised->begin(), raised->end(), isWorldNotifier));
    };
    const auto refreshMenuOf = [this, refreshWorldMenu](int, const std::string& id) {
        if (isWorldNotifier(id))
            refreshWorldMenu();
        else if (id == SHOP_SOUL)
            setNotifier(MENU_SHOP, raised->contains(SHOP_SOUL));
    };
    refreshWorldMenu();
    watches.addRegistration(raised->register_(refreshMenuOf, refreshMenuOf, nullptr));
}

void NotifyController::watchGacha() {
    const auto tokens = InventoryController::instance().getStackableMap(StackableType::Token);
    watches.addRegistration(
        tokens->monitor(TokenItem::genKey(TokenType::GachaTicket),
                        [this](const std::string&, const StackablePtr& now, const StackablePtr& before) {
                            setNotifier(GACHA, now && (!before || now->amount > before->amount));
                        }));

    const auto limits = DailyLimitController::instance().dailyLimitMap();
    watches.addRegistration(limits->monitorNewValue(DailyLimitType::DailyGacha, [this](int rollsLeft) {
        if (rollsLeft > 0)
            activateNotifier(GACHA_DAILY);
    }));
}

void NotifyController::watchGallery() {
    const auto& gallery = GalleryController::instance();
    watches.addRegistration(gallery.unlockedAwakenVar().explicitHandle([this](int awaken) {
        if (awaken == 1)
            activateNotifier(SHOP_SOUL);
    }));
    watches.addRegistration(
        gallery.collectionSet()->registerAddedOnly([this](int, const std::string&) { activateNotifier(GALLERY); }));
}

void NotifyController::watchClaims() {
    watches.addRegistration(MainMissionController::instance().currentMission().explicitHandle(
        [this](const MainMissionPtr& mission) { setNotifier(MAIN_MISSION, mission && mission->cleared()); }));

    watches.addRegistration(DailyRewardController::instance().dailyRewardRecordMap()->onAnyChange(
        [this](DailyRewardType type, const DailyRewardPtr& calendar, const DailyRewardPtr&) {
            setNotifier(type == DailyRewardType::Standard ? STANDARD_DAILY_REWARD : PREMIUM_DAILY_REWARD,
                        calendar && calendar->canClaim());
        }));
}

}  // namespace Kestin::Orvale
