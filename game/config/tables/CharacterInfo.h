/*
 * Declares the config rows of the bank's and the elevator's managers, which add one skill cell to
 * a shared base of character columns. The cell is loaded as text, and getSkill() turns it into a
 * skill object kept in the row's Decoded member. Both tables are keyed by the `id` that the rows
 * inherit.
 */
#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/LocalizationKey.h"

#include <memory>
#include <string>

// What all collectable characters share, and the managers of the bank and the elevator.
namespace Kestin::Orvale {

// Declaring these is enough here, as the rows hold them only through shared pointers; code that
// calls into a skill needs the full class.
class BankManagerSkill;
class ElevatorManagerSkill;

struct BaseCharacterInfo {
    std::string id;
    int awaken = 0;
    int rarity = 0;
    std::string iconName;
    LocalizationKey displayName;
    LocalizationKey skillDescription;
    std::string skillIcon;
    int skillDuration = 0;  // seconds
    int skillCooldown = 0;  // seconds, from the end of the skill
    std::string uiModelPath;
    std::string modelPath;
    std::string greetingSound;
    LocalizationKey greetingDisplay;
};
BOOST_DESCRIBE_STRUCT(BaseCharacterInfo, (),
                      (id, awaken, rarity, iconName, displayName, skillDescription, skillIcon, skillDuration,
                       skillCooldown, uiModelPath, modelPath, greetingSound, greetingDisplay))

struct BankManagerInfo : BaseCharacterInfo {
    std::string skill;

    const std::shared_ptr<const BankManagerSkill>& getSkill() const;

private:
    Decoded<std::shared_ptr<const BankManagerSkill>> decodedSkill;
};
// Lists the text cell but not `decodedSkill`, which is derived from it and is no column.
BOOST_DESCRIBE_STRUCT(BankManagerInfo, (BaseCharacterInfo), (skill))

class BankManagerInfoManager : public ConfigInfoManager<BankManagerInfoManager, BankManagerInfo, &BankManagerInfo::id> {
};

struct ElevatorManagerInfo : BaseCharacterInfo {
    std::string skill;

    const std::shared_ptr<const ElevatorManagerSkill>& getSkill() const;

private:
    Decoded<std::shared_ptr<const ElevatorManagerSkill>> decodedSkill;
};
BOOST_DESCRIBE_STRUCT(ElevatorManagerInfo, (BaseCharacterInfo), (skill))

class ElevatorManagerInfoManager
    : public ConfigInfoManager<ElevatorManagerInfoManager, ElevatorManagerInfo, &ElevatorManagerInfo::id> {};

}  // namespace Kestin::Orvale
