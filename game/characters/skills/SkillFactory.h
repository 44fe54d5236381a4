#pragma once

#include "game/characters/skills/CharacterSkill.h"

#include <memory>
#include <string_view>

/// Reads the skill texts of the tables, such as "DealDamage(0.3,2,3)". Names are matched with their letter case; a text
/// that cannot be read throws.
namespace Kestin::Orvale::SkillFactory {

std::shared_ptr<const CharacterSkill> decodeAgentSkill(std::string_view encoded);
std::shared_ptr<const BankManagerSkill> decodeBankManagerSkill(std::string_view encoded);
std::shared_ptr<const ElevatorManagerSkill> decodeElevatorManagerSkill(std::string_view encoded);

/// Scales how far the value lies from 1. A multiplier below 1 is logged and ignored.
float ApplySkillModifier(float skillValue, float multiplier);

}  // namespace Kestin::Orvale::SkillFactory
