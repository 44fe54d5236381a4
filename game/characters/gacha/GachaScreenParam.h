#pragma once

#include "game/Prelude.h"
#include "zustage/services/statemachine/StateParam.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// What the gacha screen is opened with. It stands apart from the panel so that table actions can make one.
struct GachaScreenParam : StateParamOf<GachaScreenParam> {
    explicit GachaScreenParam(std::string showGroupId = {}) : showGroupId(std::move(showGroupId)) {}

    std::string showGroupId;
};

}  // namespace Kestin::Orvale
