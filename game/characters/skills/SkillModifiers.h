#pragma once

#include "game/Prelude.h"
#include "zuengine/observable/ObservableFwd.h"

#include <string>

namespace Kestin::Orvale {

/// The values of the skills that are running in one place, by SkillType.
using ModifierMapPtr = MapPtr<std::string, float>;

/// The tower that is built now. Each of these gives null for a part of it that is not there.
class ISkillModifierSource {
public:
    virtual ModifierMapPtr getFloorModifier(int floor) const = 0;
    virtual ModifierMapPtr getBankModifier() const = 0;
    virtual ModifierMapPtr getElevatorModifier() const = 0;

protected:
    ~ISkillModifierSource() = default;
};

/// Lets prices follow the running skills without knowing the scene. A factor is 1 while no such skill runs, or no tower
/// is built.
namespace SkillModifiers {

/// The tower sets itself, and null before it dies.
void setSource(const ISkillModifierSource* source);

float ofFloor(int floor, const std::string& skillType);
float ofBank(const std::string& skillType);
float ofElevator(const std::string& skillType);

}  // namespace SkillModifiers

}  // namespace Kestin::Orvale
