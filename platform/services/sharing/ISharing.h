#pragma once

#include <string>

namespace Platform {

/// Hands a text to the player to pass on to others.
class ISharing {
public:
    virtual ~ISharing() = default;

    virtual void share(const std::string& text) = 0;
};

}  // namespace Platform
