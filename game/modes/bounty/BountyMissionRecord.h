#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/tables/BountyMissionInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace ZuStage {
class JsonSerializer;
class JsonToken;
class JsonWriter;
}  // namespace ZuStage

namespace Kestin::Orvale {

/// The mission that one difficulty offers, with the rewards that were rolled for it.
struct BountyMissionRecord {
    static BountyMissionRecord emptyRecord(Difficulty difficulty) { return {.difficulty = difficulty}; }

    bool isValid() const { return index >= 0; }
    // These throw if the table has no such difficulty or mission, or if a text is no reward.
    const BountyMissionInfo& info() const;
    const BountyMissionItemInfo& missionInfo() const { return elementAt(info().list, index); }
    std::vector<RewardPtr> rewards() const;

    void writeJson(JsonWriter& writer, const JsonSerializer& serializer) const;
    void readJson(const JsonToken& token, const JsonSerializer& serializer);

    Difficulty difficulty{};
    int index = -1;                             // in the difficulty's list; -1 is no mission
    std::vector<std::string> encodedRewards{};  // saved as "rewards"
};
BOOST_DESCRIBE_STRUCT(BountyMissionRecord, (), (difficulty, index))

using BountyMissionPtr = std::shared_ptr<const BountyMissionRecord>;

}  // namespace Kestin::Orvale
