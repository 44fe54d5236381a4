/*
 * Looks up the factor of a running skill through the one registered source. Each query asks the
 * source for its map again, so no map is kept here between calls.
 */
#include "game/characters/skills/SkillModifiers.h"

#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale::SkillModifiers {

namespace {

// Borrowed, not owned; all three lookups share it.
const ISkillModifierSource* tower = nullptr;

// A null map and a missing skill both give 1, which leaves a product unchanged.
float factorIn(const ModifierMapPtr& modifiers, const std::string& skillType) {
    return modifiers ? modifiers->getOrDefault(skillType, 1) : 1;
}

}  // namespace

void setSource(const ISkillModifierSource* source) {
    tower = source;
}

float ofFloor(int floor, const std::string& skillType) {
    return factorIn(tower ? tower->getFloorModifier(floor) : nullptr, skillType);
}

float ofBank(const std::string& skillType) {
    return factorIn(tower ? tower->getBankModifier() : nullptr, skillType);
}

float ofElevator(const std::string& skillType) {
    return factorIn(tower ? tower->getElevatorModifier() : nullptr, skillType);
}

}  // namespace Kestin::Orvale::SkillModifiers
