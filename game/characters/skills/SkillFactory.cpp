/*
 * Turns skill texts from the tables into immutable skill objects. Each decoder lets
 * InfoUtil::parseCommand split the text into a name, which it returns, and argument texts, which
 * it puts into a CommandArguments that is then read by position. The name picks the skill class
 * and how the arguments are read, and an unmatched name ends in ArgumentException. The two manager
 * decoders share one template.
 */
#include "game/characters/skills/SkillFactory.h"

#include "game/config/core/CommandArguments.h"
#include "game/config/core/InfoUtil.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace Kestin::Orvale::SkillFactory {

using namespace SkillType;

namespace {

// Skill must be constructible from a skill name and one number. Both kinds of manager accept the
// same four names, so a name added here becomes valid for both.
template <class Skill>
std::shared_ptr<const Skill> decodeManagerSkill(std::string_view encoded) {
    CommandArguments args;
    const auto name = InfoUtil::parseCommand(encoded, args.texts);
    if (name == CostReduction || name == MoveSpeed || name == LoadSpeed || name == Overload)
        return std::make_shared<Skill>(*name, args.number(0));
    throw ArgumentException();
}

}  // namespace

std::shared_ptr<const CharacterSkill> decodeAgentSkill(std::string_view encoded) {
    CommandArguments args;
    const auto name = InfoUtil::parseCommand(encoded, args.texts);
    if (name == AttackDamage || name == CostReduction || name == AttackSpeed || name == RewardBuff)
        return std::make_shared<PassiveAgentSkill>(*name, args.number(0));
    // Read as a whole number, then widened because the passive skill holds its value as a float.
    if (name == EnemyCount)
        return std::make_shared<PassiveAgentSkill>(*name, static_cast<float>(args.integer(0)));
    // This skill reads no argument: its value is fixed at 1.
    if (name == InstantReward)
        return std::make_shared<PassiveAgentSkill>(*name, 1.0f);
    if (name == "InstantKill")
        return std::make_shared<InstantKillAgentSkill>(args.number(0), args.integer(1));
    if (name == "MultipleHit")
        return std::make_shared<MultipleHitAgentSkill>(args.number(0), args.integer(1));
    // The position decides the type: "DealDamage(0.3,2,3)" passes 0.3 and 2 as numbers and 3 as an
    // integer.
    if (name == "DealDamage")
        return std::make_shared<DealDamageAgentSkill>(args.number(0), args.number(1), args.integer(2));
    throw ArgumentException();
}

std::shared_ptr<const BankManagerSkill> decodeBankManagerSkill(std::string_view encoded) {
    return decodeManagerSkill<BankManagerSkill>(encoded);
}

std::shared_ptr<const ElevatorManagerSkill> decodeElevatorManagerSkill(std::string_view encoded) {
    return decodeManagerSkill<ElevatorManagerSkill>(encoded);
}

float ApplySkillModifier(float skillValue, float multiplier) {
    if (multiplier < 1) {
        LogUtil::logError("sklil modifier is less than 1");
        return skillValue;
    }
    // Only the distance from 1 grows, so bonuses and reductions both get stronger: with a
    // multiplier of 2, 1.5 becomes 2 and 0.8 becomes 0.6.
    return (skillValue - 1) * multiplier + 1;
}

}  // namespace Kestin::Orvale::SkillFactory
