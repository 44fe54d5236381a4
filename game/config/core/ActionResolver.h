#pragma once

#include "game/Prelude.h"

#include <functional>
#include <string_view>

namespace Kestin::Orvale::ActionResolver {

/// What an action in a table does. The only one is "GoToGacha(group id)"; anything else is logged and thrown as an
/// ArgumentException.
std::function<void()> decodeAction(std::string_view text);

}  // namespace Kestin::Orvale::ActionResolver
