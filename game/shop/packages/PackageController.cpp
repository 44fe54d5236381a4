/*
 * Keeps the current offer as a shared record that is replaced, not edited: setRecord publishes a
 * new one for each step. Until initialize has run, advanceChain has nothing to work on and returns
 * false. An offer from generateNextPackage stays due until startCountdown sets hasPop and the end
 * time; followCountdown then watches for the end and for the purchase. Once the cool-down is over,
 * advanceChain moves on. A user reset drops the watchers and the record.
 */
#include "game/shop/packages/PackageController.h"

#include "game/config/tables/PackageInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/store/IAPController.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <ranges>
#include <set>

namespace Kestin::Orvale {

namespace {

constexpr int debugBufferingSeconds = 10;

bool isBought(const PackageInfo& row) {
    return ShopController::instance().getProductPurchasedCount(row.productId) > 0;
}

bool canOffer(const PackageInfo& row) {
    return row.active && !isBought(row);
}

const PackageInfo* lastUnboughtPackage() {
    for (const PackageInfo* row : PackageInfoManager::instance().allValues() | std::views::reverse)
        if (!isBought(*row))
            return row;
    return nullptr;
}

/// The first offer that can be made from `candidate` on. The others are passed over as if they had been bought.
const PackageInfo* firstOfferFrom(const PackageInfo* candidate) {
    // Guards against a chain that loops. If A leads to B and B back to A, and neither can be
    // offered, the second insert of A fails and the search ends with null.
    std::set<const PackageInfo*> visited;
    while (candidate && !canOffer(*candidate))
        candidate = visited.insert(candidate).second ? candidate->nextPurchasedInfo() : nullptr;
    return candidate;
}

const PackageInfo* getNextValidPackage(const PackageRecord& record) {
    if (record.currentId.empty())
        return firstOfferFrom(PackageInfoManager::instance().tryGetValue(PackageController::STARTER_PACK));
    const PackageInfo* row = record.info();
    // The saved offer has left the table, so its successors are unknown and the search restarts
    // from the last row not yet bought.
    if (!row)
        return firstOfferFrom(lastUnboughtPackage());
    // An unbought offer counts as rejected only if it is still valid. One withdrawn by the time of
    // the load follows the purchased branch, as a bought one does.
    const bool rejected = record.valid && !isBought(*row);
    return firstOfferFrom(rejected ? row->nextRejectedInfo() : row->nextPurchasedInfo());
}

/// Has ended already, so the chain is asked again after the cool-down of the table's last row.
PackageRecord generateAllPurchasedRecord() {
    PackageRecord record;
    if (const auto& rows = PackageInfoManager::instance().allValues(); !rows.empty())
        record.currentId = rows.back()->key;
    // hasPop keeps advanceChain from presenting this record as a new offer. With a cool-down of
    // 3600 seconds, the end set one second back lets the chain move again 3599 seconds from now.
    record.hasPop = true;
    record.endTime = SynchronizedTime::now().addSeconds(-1);
    return record;
}

}  // namespace

PackageController& PackageController::instance() {
    static auto& controller = *new PackageController;
    return controller;
}

PackageController::PackageController() {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void PackageController::initialize(const ProfileData& profile) {
    clearListener();
    reset();

    PackageRecord record = profile.PackageRecord ? *profile.PackageRecord : PackageRecord();
    const PackageInfo* row = record.info();
    // An empty ID is valid because a new player's wait has no row to check.
    record.valid = record.currentId.empty() || (row && canOffer(*row));
    setRecord(record);

    if (row && record.valid && record.hasPop) {
        // Whether the countdown is over can be judged only once server time is known. One that has
        // ended needs no watchers, since advanceChain compares the times itself.
        synchronizeReg = SynchronizedTime::registerOnSynchronizeOnce([this, record] {
            if (!record.isEnded())
                followCountdown(record);
        });
    }
}

void PackageController::save(ProfileData& profile) const {
    profile.PackageRecord = current.getValue();
}

void PackageController::clearListener() {
    currentPackageTask.dispatch();
    purchaseReg = nullptr;
    synchronizeReg = nullptr;
}

void PackageController::reset() {
    // Observers are not told of the null; they next hear from the setRecord that follows a load.
    current.setValueNoTrigger(nullptr);
}

bool PackageController::needToDisplayPopup() {
    // advanceChain comes last because it changes state: while either earlier test fails, no wait
    // starts and no offer is made.
    return !TutorialController::isActive() && IAPController::instance().isInitialized() && advanceChain();
}

bool PackageController::advanceChain() {
    const PackagePtr record = current.getValue();
    if (!record)
        return false;

    if (record->valid) {
        // The empty ID and the untouched end time together mark a wait that has not begun. Once
        // startInitialBuffering has set the time, the record falls through to the end check below.
        if (record->currentId.empty() && record->endTime == DateTime::minValue()) {
            startInitialBuffering();
            return false;
        }
        if (!record->hasPop)
            return true;
        if (!record->isEnded() || !record->isCooldownEnded())
            return false;
    }
    // A record that is not valid comes here directly, without waiting for its end or cool-down.
    return generateNextPackage();
}

void PackageController::startInitialBuffering() {
    PackageRecord record = *current.getValue();
    record.hasPop = true;
    record.endTime = SynchronizedTime::now().addSeconds(PackageInfo::useDebugDurations ? debugBufferingSeconds
                                                                                       : BUFFERING_TIME_SECOND);
    setRecord(record);
}

bool PackageController::generateNextPackage() {
    // Still watching the previous product would let a late purchase of it end the new offer, as
    // purchasedPackage acts on whatever is current.
    purchaseReg = nullptr;
    const PackageInfo* next = getNextValidPackage(*current.getValue());
    if (!next) {
        setRecord(generateAllPurchasedRecord());
        return false;
    }
    PackageRecord offer;
    offer.currentId = next->key;
    setRecord(offer);
    return true;
}

void PackageController::startCountdown() {
    const PackagePtr offer = current.getValue();
    if (!offer || offer->hasPop || !offer->info())
        return;

    PackageRecord record = *offer;
    record.hasPop = true;
    record.endTime = SynchronizedTime::now().addSeconds(record.info()->getEffectTime());
    followCountdown(record);
    setRecord(record);
}

void PackageController::followCountdown(const PackageRecord& record) {
    currentPackageTask.dispatch();
    // The extra tenth of a second puts the refresh past the end time, so that observers find the
    // offer ended.
    currentPackageTask =
        SynchronizedScheduler::Shared().addTask(record.endTime.addSeconds(0.1), [this] { refreshPackageRecord(); });
    purchaseReg = ShopController::instance().productBoughtMap()->monitorNewValue(record.info()->productId,
                                                                                 [this](int) { purchasedPackage(); });
}

void PackageController::refreshPackageRecord() {
    setRecord(*current.getValue());
}

void PackageController::purchasedPackage() {
    clearListener();
    PackageRecord record = *current.getValue();
    // The cool-down now counts from the purchase. An offer bought 2 hours into a 24-hour countdown
    // makes way for the next one 22 hours sooner.
    record.endTime = SynchronizedTime::now();
    setRecord(record);
}

void PackageController::setRecord(PackageRecord record) {
    current.setValue(std::make_shared<PackageRecord>(std::move(record)));
}

}  // namespace Kestin::Orvale
