#pragma once

#include <boost/describe/enum.hpp>

namespace Kestin::Orvale {

/// The sign-ins that an account can be linked to, as flags.
enum class UserPlatform : int {
    FaceBook = 1,
    GooglePlayGames = 2,
    GameCenter = 4,
    Apple = 8,
    Android = 16,
    IOS = 32,
    Custom = 64,
};
BOOST_DESCRIBE_ENUM(UserPlatform, FaceBook, GooglePlayGames, GameCenter, Apple, Android, IOS, Custom)

constexpr UserPlatform operator|(UserPlatform a, UserPlatform b) {
    return static_cast<UserPlatform>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool includes(UserPlatform flags, UserPlatform platform) {
    return (flags | platform) == flags;
}

}  // namespace Kestin::Orvale
