/*
 * Ties a stored mission to the config table and carries it to and from JSON. The record keeps just
 * a difficulty, an index and the reward texts; the table row is looked up and the rewards are
 * decoded anew on each call.
 */
#include "game/modes/bounty/BountyMissionRecord.h"

#include "game/world/rewards/RewardDispatcher.h"
#include "zustage/services/web/json/JsonSerializer.h"

namespace Kestin::Orvale {

const BountyMissionInfo& BountyMissionRecord::info() const {
    return BountyMissionInfoManager::instance().at(difficulty);
}

std::vector<RewardPtr> BountyMissionRecord::rewards() const {
    return RewardDispatcher::decodeRewards(encodedRewards);
}

void BountyMissionRecord::writeJson(JsonWriter& writer, const JsonSerializer& serializer) const {
    writer.beginObject();
    serializer.writeFields(writer, *this);
    // The reward texts are not among the described fields, so they are written by hand here, and a
    // record with index -1 goes without them.
    if (isValid())
        serializer.writeMember(writer, "rewards", encodedRewards);
    writer.endObject();
}

void BountyMissionRecord::readJson(const JsonToken& token, const JsonSerializer& serializer) {
    serializer.readFields(token, *this);
    serializer.readMember(token, "rewards", encodedRewards);
}

}  // namespace Kestin::Orvale
