#pragma once

#include "game/shop/packages/PackageRecord.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Variable.h"

#include <string>

namespace Kestin::Orvale {

struct ProfileData;

/// Makes one limited-time offer at a time. An offer is presented, counts down and cools down; which one follows depends
/// on whether it was bought.
class PackageController {
public:
    static constexpr char STARTER_PACK[] = "Package_Popup_starter";
    /// How long a new player is left in peace.
    static constexpr int BUFFERING_TIME_SECOND = 900;

    static PackageController& instance();

    /// After the shop.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// Null until the load. The end of a countdown is announced with an unchanged record.
    const IVariable<PackagePtr>& package() const { return current; }

    /// As advanceChain, but nothing happens during the tutorial or while the store cannot sell.
    bool needToDisplayPopup();
    /// Starts a new player's wait, or makes the next offer if its time has come. True from then until its countdown
    /// is started.
    bool advanceChain();
    /// The player has seen the offer. Only the first call counts.
    void startCountdown();

private:
    PackageController();

    void clearListener();
    void reset();

    void startInitialBuffering();
    bool generateNextPackage();
    void followCountdown(const PackageRecord& record);
    void refreshPackageRecord();
    void purchasedPackage();
    void setRecord(PackageRecord record);

    Variable<PackagePtr> current;
    TaskCancelAction currentPackageTask;  // on server time
    Registration purchaseReg;
    Registration synchronizeReg;
};

}  // namespace Kestin::Orvale
