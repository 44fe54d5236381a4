#pragma once

#include "game/characters/gallery/AgentTalentRecord.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/Variable.h"
#include "zuengine/observable/ObservableFwd.h"

#include <map>
#include <memory>
#include <string>

namespace Kestin::Orvale {

class AgentItem;
struct ProfileData;

/// Keeps what outlives single agents: the collection of all that were ever owned, their talents, and the highest awaken
/// level that is open.
class GalleryController {
public:
    /// An agent of this level opens the next awaken level.
    static constexpr int UNLOCK_AWAKEN_REQUIRE_LV = 1000;
    static constexpr int highestAwaken = 1;

    static GalleryController& instance();

    /// After the inventory.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// The table ids of the agents.
    SetPtr<std::string> collectionSet() const;
    const IVariable<int>& unlockedAwakenVar() const { return unlockedAwaken; }

    // Talents

    MapPtr<TalentKey, TalentPtr> talentRecordMap() const;
    SingleSeqPtr<int> totalTalentLevelSingleSeq() const { return totalTalentLevel; }

    MapPtr<TalentKey, TalentPtr> getTalentMap(int agentIndex);
    GroupPtr<TalentType, TalentPtr> getTalentGroup(int agentIndex);
    /// What all the tiers of each talent add up to.
    MapPtr<TalentType, float> getTalentValueMap(int agentIndex);

    /// A factor: 1 for a talent without levels.
    float getTalentBuff(TalentType type, int agentIndex);
    /// Throws KeyNotFoundException for a tier that is not open.
    int getTalentLevel(TalentType type, int tier, int agentIndex) const;
    Validation<bool> levelUpTalent(const TalentKey& key);

private:
    GalleryController();

    void release();
    void reset();

    void collect(const std::string& id);
    void initializeCollection();
    void onAgentAdded(const AgentItem& agent);

    void openTier(TalentType type, int tier, int agentIndex);
    void openFirstTiers(int agentIndex);
    void checkUnlockNextTalent(const TalentKey& key);

    void registerUnlockAwaken(int currentAwaken);
    void unlockAwaken(int awaken);

    std::shared_ptr<ObservableSet<std::string>> collection;
    std::shared_ptr<RecordSet<TalentKey, AgentTalentRecord>> talents;
    SingleSeqPtr<int> totalTalentLevel;
    Variable<int> unlockedAwaken;

    // By agent index
    std::map<int, MapPtr<TalentKey, TalentPtr>> talentMaps;
    std::map<int, GroupPtr<TalentType, TalentPtr>> talentGroups;
    std::map<int, MapPtr<TalentType, float>> talentValueMaps;

    RegistrationGroup collectionWatches;
    Registration awakenWatch;
};

}  // namespace Kestin::Orvale
