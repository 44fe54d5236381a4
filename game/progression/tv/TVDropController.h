#pragma once

#include "game/config/core/Decoded.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

/// A boost that waits in a world for the player to watch an ad.
struct TVRecord {
    std::string mapID;
    RewardPtr reward;
    DateTime endTime;  // the last moment at which it can be claimed
};

using TVRecordPtr = std::shared_ptr<const TVRecord>;

/// Drops a TV on every world once in each stretch of play. TVs are not saved.
class TVDropController {
public:
    static constexpr float DROP_INTERVAL = 600;  // seconds of game time from the start of the stretch
    static constexpr int RESET_THRESHOLD = 90;   // seconds away that start a new stretch
    static constexpr TimeSpan tvDuration = TimeSpan::fromTicks(8 * TimeSpan::ticksPerMinute);

    static TVDropController& instance();

    void initialize();

    /// By world. A TV that has run out stays until the stretch ends.
    MapPtr<std::string, TVRecordPtr> tvMap() const;
    /// What the world's TV would give for a film now: the first film of a game always brings the same brew. Null
    /// when the world has no TV, or its time is up.
    RewardPtr offeredReward(const std::string& mapID) const;
    /// Puts the boost into the inventory. False if the ad was closed early.
    Future<bool> activateTV(const std::string& mapID);

    void drop();
    static RewardPtr generateReward();
    void checkReset(TimeSpan away);

private:
    TVDropController();

    void clearListener();
    void reset();
    void scheduleDrop();

    std::shared_ptr<RecordSet<std::string, TVRecord>> tvSet;
    TaskCancelAction dropTask;
};

}  // namespace Kestin::Orvale
