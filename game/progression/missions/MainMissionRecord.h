#pragma once

#include "game/config/tables/MissionInfo.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <memory>

namespace Kestin::Orvale {

/// How far the player has come with one mission of the main chain.
struct MainMissionRecord {
    MainMissionRecord() = default;
    explicit MainMissionRecord(int id) : id(id) {}

    bool isValid() const { return MainMissionInfoManager::instance().containsKey(id); }
    bool hasNextMission() const { return MainMissionInfoManager::instance().containsKey(id + 1); }

    // These throw KeyNotFoundException unless the record is valid.
    const MainMissionInfo& info() const { return MainMissionInfoManager::instance().at(id); }
    MainMissionType type() const { return info().type; }
    bool cleared() const { return progress >= BigInteger(info().value); }

    int id = 0;
    BigInteger progress;
};
BOOST_DESCRIBE_STRUCT(MainMissionRecord, (), (id, progress))

using MainMissionPtr = std::shared_ptr<const MainMissionRecord>;

}  // namespace Kestin::Orvale
