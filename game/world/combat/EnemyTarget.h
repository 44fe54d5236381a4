#pragma once

#include "game/Prelude.h"
#include "platform/scene/Handle.h"

#include <cstdint>

namespace Kestin::Orvale {

class EnemyController;

/// Refers to an enemy for one life only. A handle would follow the pooled object into its next, on any floor.
class EnemyTarget {
public:
    EnemyTarget() = default;
    explicit EnemyTarget(EnemyController* enemy);

    /// Null once it has no hit points left.
    EnemyController* ifAlive() const;

private:
    Handle<EnemyController> enemy;
    std::uint32_t life = 0;
};

}  // namespace Kestin::Orvale
