#pragma once

#include "game/Prelude.h"

#include <string>
#include <string_view>

// The skills of agents and managers. They never change, and all owners of one character row share them.
namespace Kestin::Orvale {

class SkillCaster;

/// The types of the skills that stand in a modifier map while they run. They are its keys.
namespace SkillType {

inline constexpr char AttackDamage[] = "AttackDamage";
inline constexpr char AttackSpeed[] = "AttackSpeed";
inline constexpr char RewardBuff[] = "RewardBuff";
inline constexpr char EnemyCount[] = "EnemyCount";
inline constexpr char InstantReward[] = "InstantReward";
inline constexpr char CostReduction[] = "CostReduction";
inline constexpr char MoveSpeed[] = "MoveSpeed";
inline constexpr char LoadSpeed[] = "LoadSpeed";
inline constexpr char Overload[] = "Overload";

}  // namespace SkillType

class CharacterSkill {
public:
    virtual ~CharacterSkill() = default;

    virtual std::string type() const = 0;
};

/// A skill that is one number in the modifier map of its floor, bank or elevator.
class ModifierSkill : public CharacterSkill {
public:
    ModifierSkill(std::string_view type, float value) : value(value), key(type) {}

    std::string type() const override { return key; }

    const float value;

private:
    std::string key;
};

class PassiveAgentSkill final : public ModifierSkill {
    using ModifierSkill::ModifierSkill;
};

class BankManagerSkill final : public ModifierSkill {
    using ModifierSkill::ModifierSkill;
};

class ElevatorManagerSkill final : public ModifierSkill {
    using ModifierSkill::ModifierSkill;
};

/// A skill that may take the place of an attack.
class ActiveAgentSkill : public CharacterSkill {
public:
    /// Draws whether it fires this time.
    virtual bool canApply(float multiplier) const;
    /// False if it did nothing, so that the normal attack is still due.
    virtual bool skillAttack(SkillCaster& agent, float multiplier) const = 0;

    const float probability;

protected:
    explicit ActiveAgentSkill(float probability) : probability(probability) {}
};

class InstantKillAgentSkill final : public ActiveAgentSkill {
public:
    InstantKillAgentSkill(float probability, int count) : ActiveAgentSkill(probability), count(count) {}

    std::string type() const override { return "InstantKill"; }
    bool skillAttack(SkillCaster& agent, float multiplier) const override;

    const int count;
};

class MultipleHitAgentSkill final : public ActiveAgentSkill {
public:
    MultipleHitAgentSkill(float probability, int hitCount) : ActiveAgentSkill(probability), hitCount(hitCount) {}

    std::string type() const override { return "MultipleHit"; }
    bool skillAttack(SkillCaster& agent, float multiplier) const override;

    const int hitCount;
};

/// Its multiplier scales the damage, not the chance.
class DealDamageAgentSkill final : public ActiveAgentSkill {
public:
    DealDamageAgentSkill(float probability, float damageMultiplier, int targetCount)
        : ActiveAgentSkill(probability), damageMultiplier(damageMultiplier), targetCount(targetCount) {}

    std::string type() const override { return "DealDamage"; }
    bool canApply(float multiplier) const override;
    bool skillAttack(SkillCaster& agent, float multiplier) const override;

    const float damageMultiplier;
    const int targetCount;
};

}  // namespace Kestin::Orvale
