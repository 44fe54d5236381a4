// The shop's state, its load and save, and the permanent products.
#include "game/shop/products/ShopController.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

namespace {

// Added once per grant to a running total, so two grants of the same product leave 4 points.
constexpr int pointsPerGrant = 2;
// Written as the whole bought count of the bounty expansion, not added to it.
constexpr int extraBountyTickets = 2;

}  // namespace

// Allocated once and never deleted, so the callbacks that capture `this` do not outlive the
// controller when statics are destroyed at exit.
ShopController& ShopController::instance() {
    static auto& controller = *new ShopController;
    return controller;
}

ShopController::ShopController()
    : boughtCounts(MutableMap<std::string, int>::create()), incomePoints(MutableSingleSeq<int>::create(0)),
      invasionTokenPoints(MutableSingleSeq<int>::create(0)) {
    // Must come first: `subscriptions` is null until this creates it, and the reset callback
    // registered below dereferences it.
    createSubscriptionViews();
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

// Replaces whatever an earlier profile left. Pending tasks are cancelled before the state is
// emptied, so that an old expiry task cannot act on the new records, and the counts are cleared
// because `addRange` adds to what is there.
void ShopController::initialize(const ProfileData& profile) {
    clearListener();
    reset();
    boughtCounts->addRange(profile.ProductBought);
    incomePoints->setContent(profile.ForeverMultiplier.value1);
    idlePoints.setValue(profile.ForeverMultiplier.value2);
    invasionTokenPoints->setContent(profile.InvasionTokenMultiplier);
    // Whether a subscription is still active depends on the synchronised clock, so the records
    // wait for it. They are copied into the callback because `profile` is a reference that may be
    // gone by then.
    onSynchronizedReg = SynchronizedTime::registerOnSynchronizeOnce([this, saved = profile.Subscription] {
        setupSubscriptionRecord(saved);
        dayEnd.scheduleDayEndRefresh();
    });
}

void ShopController::save(ProfileData& profile) const {
    profile.ProductBought = {boughtCounts->begin(), boughtCounts->end()};
    profile.Subscription = subscriptions->Values().toList();
    // The order of the pair matters: `initialize` reads `value1` back as income and `value2` as
    // idle.
    profile.ForeverMultiplier = {incomePoints->content(), idlePoints.getValue()};
    profile.InvasionTokenMultiplier = invasionTokenPoints->content();
}

void ShopController::clearListener() {
    // The map is swapped for an empty one before the loop, so the cancel actions run over a
    // detached copy and `expiryTasks` holds no used action afterwards.
    for (auto& [type, task] : std::exchange(expiryTasks, {}))
        task.dispatch();
    dayEnd.cancel();
    onSynchronizedReg = nullptr;
}

void ShopController::reset() {
    boughtCounts->clear();
    subscriptions->clear();
    incomePoints->setContent(0);
    // Zeroed without a trigger, unlike the `setValue` in `initialize` that puts in the loaded
    // points.
    idlePoints.setValueNoTrigger(0);
    invasionTokenPoints->setContent(0);
}

MapPtr<std::string, int> ShopController::productBoughtMap() const {
    return boughtCounts;
}

int ShopController::getProductPurchasedCount(const std::string& productId) const {
    // A product that was never bought has no entry and counts as 0, which `_deliver` relies on to
    // recognise a first purchase.
    return boughtCounts->getOrDefault(productId);
}

void ShopController::incrementProductCount(const std::string& productId) {
    boughtCounts->upsert(productId, getProductPurchasedCount(productId) + 1);
}

SingleSeqPtr<int> ShopController::foreverIncomeMultiplier() const {
    return incomePoints;
}

SingleSeqPtr<int> ShopController::invasionTokenMultiplier_Forever() const {
    return invasionTokenPoints;
}

// Runs after `_deliver` has raised the count. For the bounty expansion a first purchase therefore
// goes from 0 to 1 there, and is then set to 2 here. The multiplier products keep their raised
// count and also gain points. An id that no branch knows is logged and still reported as a
// success.
Validation<bool> ShopController::giveNonConsumable(const NonConsumableReward& reward) {
    const std::string& id = reward.id;
    if (id == ProductID::Double_Forever_Income)
        incomePoints->setContent(incomePoints->content() + pointsPerGrant);
    else if (id == ProductID::Double_Forever_Idle)
        idlePoints.setValue(idlePoints.getValue() + pointsPerGrant);
    else if (id == ProductID::Double_Invasion_Token_Forever)
        invasionTokenPoints->setContent(invasionTokenPoints->content() + pointsPerGrant);
    else if (id == ProductID::BountyTicket_Expansion)
        boughtCounts->upsert(id, extraBountyTickets);
    else if (id != ProductID::Awakening_Ingredient_Reduction && id != ProductID::No_Ads)  // their count is their effect
        LogUtil::logWarning(formatText("Unhandled NonConsumable: {0}", id));
    return Validation<bool>::success(true);
}

}  // namespace Kestin::Orvale
