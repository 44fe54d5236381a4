#pragma once

#include "game/modes/expeditions/ExpeditionRecord.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/containers/IdentifierGenerator.h"
#include "zuengine/foundation/numbers/BigInteger.h"
#include "zuengine/observable/ObservableFwd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Kestin::Orvale {

struct ProfileData;

/// Timed trips: an offer that is drawn again every hour, and the trips under way, whose records are updated when they
/// end. After a load the trips come back once the clock is initialised.
class ExpeditionController {
public:
    static constexpr int expeditionPerSpawn = 3;
    static constexpr TimeSpan refreshPeriod = TimeSpan::fromHours(1);
    /// The amount of Soft0 that opens the mode. It is not paid.
    static BigInteger unlockCost() { return 180'000'000'000; }

    static ExpeditionController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    // The offer

    SeqPtr<ExpeditionChoicePtr> availbleExpeditionSeq() const;
    DateTime refreshTime() const { return _refreshTime; }
    /// Draws a new offer and starts its hour.
    void refreshExpeditionChoices();
    Validation<bool> startExpedition(ExpeditionChoicePtr choice);

    // The trips

    MapPtr<std::uint64_t, ExpeditionPtr> activeExpeditionMap() const;
    /// Null if there is none.
    ExpeditionPtr firstActiveExpedition() const;
    /// Shows an ad, whose answer is the result.
    Future<bool> speedupExpedition(std::uint64_t uniqueId, TimeSpan time);
    /// Grants the rewards, once, and queues their popups. The record stays until `removeExpedition`.
    Validation<std::vector<RewardPtr>> redeemExpedition(std::uint64_t uniqueId);
    void removeExpedition(std::uint64_t uniqueId);
    const Event<>& onRedeemExpedition() const { return redeemed; }

private:
    ExpeditionController();

    void clearListener();
    void reset();
    void scheduleRefresh();
    std::uint64_t ensureNewID();
    void store(ExpeditionRecord expedition);
    void cancelEndTimer(std::uint64_t uniqueId);

    std::shared_ptr<MutableSeq<ExpeditionChoicePtr>> choices;
    DateTime _refreshTime;
    std::shared_ptr<RecordSet<std::uint64_t, ExpeditionRecord>> activeExpeditionSet;
    std::set<std::uint64_t> redeemedIds;  // paid, and so no longer saved
    IdentifierGenerator expeditionIDGenerator;
    SmartEvent<> redeemed;

    Registration onSynchronizedReg;
    TaskCancelAction refreshTaskCancelAction;
    std::map<std::uint64_t, TaskCancelAction> activeExpeditionTaskDictionary;
};

}  // namespace Kestin::Orvale
