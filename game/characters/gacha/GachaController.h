#pragma once

#include "game/world/rewards/Reward.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/observable/ObservableFwd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestin::Orvale {

struct GachaGroupInfo;
struct GachaRollRecord;
struct GachaInfo;
struct ProfileData;
struct WorldInfo;
struct WorldRecord;

namespace GachaID {

/// The gacha that hires such managers. Agents have none: they throw NotSupportedException.
std::string get(CharacterType type, int awaken);

}  // namespace GachaID

/// Prices and runs the rolls of the gacha, counts them towards the guaranteed reward, and draws from the weighted pools
/// for other features too. It needs the tables from its first use on.
class GachaController {
public:
    using Rewards = std::vector<RewardPtr>;
    using OnRewardDrawn = std::function<void(const RewardPtr&)>;
    /// Whether a roll is the recruiting screen's to show. Such a roll is kept as the unseen roll in the same call as
    /// its grant, so that every save from then on holds it. One that its caller shows as it likes, as a hire of
    /// managers, is not kept.
    enum class RollShowing { ByCaller, KeptUntilSeen };

    static GachaController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// The rolls made of each gacha.
    MapPtr<std::string, int> gachaMap() const;
    /// The roll at which each gacha last gave its guaranteed reward.
    MapPtr<std::string, int> lastGuaranteedClaimMarkerMap() const;
    SeqPtr<const GachaGroupInfo*> availableGroups() const;
    /// The player has just unlocked this world, and a group with it. A load does not fire this.
    const Event<const WorldInfo*>& onGroupUnlocked() const { return groupUnlocked; }

    // Rolling

    int getGachaCount(const std::string& gachaID) const;
    /// One cost: the first alternative that the player can pay, or else the last.
    std::vector<CostPtr> getGachaCost(const std::string& gachaID, int gachaCount) const;
    /// The rolls left until the guaranteed reward is due. Creates the gacha's entries if they are missing.
    int tryGetOffsetFromGuaranteed(const std::string& gachaId);
    /// Gives what was granted, in the order of drawing; nothing if the player left the gacha's ad early.
    Future<std::optional<Rewards>> startGacha(const std::string& gachaId, int gachaCount,
                                              const std::vector<CostPtr>& totalCost,
                                              RollShowing showing = RollShowing::ByCaller);

    // The roll on the recruiting screen that the player has not yet seen through. It is kept, over a restart too,
    // until its cards have been dealt and its newcomers greeted; a profile that replaces this one brings its own.

    /// Null when every roll has been seen through.
    const GachaRollRecord* unseenRoll() const { return unseen.get(); }
    /// The unseen roll, for one who has just made it or found it there. Throws InvalidOperationException without one.
    const GachaRollRecord& keptRoll() const;
    void greeted(const std::string& agentId);
    void rollSeen() { unseen.reset(); }

    // Drawing, which pays and grants nothing. An unknown pool throws ArgumentException.

    /// Pools within the pool are drawn from in turn. The callback hears of such a pool after its contents.
    Rewards drawRewards(const GachaReward& gachaReward, const OnRewardDrawn& onRewardDrawn = nullptr) const;
    /// Pools within the pool are left as they are.
    Rewards drawRewardsFromPool(const std::string& gachaPoolId, int amount) const;

    /// Throws InvalidCastException if a reward of another kind is drawn.
    template <class Reward>
    std::vector<std::shared_ptr<const Reward>> drawRewardsAs(const GachaReward& gachaReward) const {
        std::vector<std::shared_ptr<const Reward>> drawn;
        for (const RewardPtr& reward : drawRewards(gachaReward))
            drawn.push_back(rewardAs<Reward>(reward));
        return drawn;
    }

private:
    GachaController();

    void reset();
    void onWorldUpdate(const GachaGroupInfo& group, const WorldRecord* world, const WorldRecord* before);

    Validation<Rewards> payAndRoll(const GachaInfo& gacha, int gachaCount, const std::vector<CostPtr>& totalCost);
    /// From the grant of the roll on: its cards and the newcomers among them, each once. Takes those out of the
    /// inventory's new characters, since the roll presents them now.
    void keepUnseenRoll(const Rewards& granted);
    Rewards roll(const GachaInfo& gacha);
    void incrementGachaCount(const std::string& gachaId);
    /// True if the guaranteed reward turned up among the draws.
    bool tryDrawRewardCheckGuaranteed(const GachaReward& gachaReward, const RewardPtr& guaranteedReward,
                                      Rewards& drawResults) const;
    void appendReward(const RewardPtr& reward, Rewards& list, const OnRewardDrawn& onRewardDrawn) const;

    std::shared_ptr<MutableMap<std::string, int>> rollCounts;
    std::shared_ptr<MutableMap<std::string, int>> claimMarkers;
    std::shared_ptr<KeyedSet<std::string, const GachaGroupInfo*>> groups;
    std::shared_ptr<const GachaRollRecord> unseen;  // shared with the save thread, so replaced and never changed
    SmartEvent<const WorldInfo*> groupUnlocked;
    RegistrationGroup worldUnlockReg;
};

}  // namespace Kestin::Orvale
