#pragma once

#include "game/Prelude.h"
#include "zustage/services/util/UnsafeEnumExtension.h"

namespace Kestin::Orvale {

/// The menu bars that a screen shows. Join the flags with `|`.
enum class MenuUIType { None = 0, TopBar = 1, BottomBar = 2, LeftBar = 4, All = 7 };

constexpr MenuUIType operator|(MenuUIType a, MenuUIType b) {
    return static_cast<MenuUIType>(static_cast<int>(a) | static_cast<int>(b));
}

using UnsafeEnumExtension::hasFlag;

}  // namespace Kestin::Orvale
