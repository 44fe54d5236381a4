#pragma once

#include "game/Prelude.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kestin::Orvale {

class ICost;
class IReward;
class GachaReward;

using CostPtr = std::shared_ptr<const ICost>;
using RewardPtr = std::shared_ptr<const IReward>;
using GachaRewardPtr = std::shared_ptr<const GachaReward>;

/// What a row makes of one of its text cells, worked out on first use. A failure is not kept: the next use tries again.
template <class T>
class Decoded {
public:
    template <class Decode>
    const T& get(Decode decode) const {
        if (!value)
            value = decode();
        return *value;
    }

private:
    mutable std::optional<T> value;
};

}  // namespace Kestin::Orvale
