#pragma once

#include <string>

namespace Platform {

/// Hands a text to the player to pass on to others.
class ISharing {
public:
    virtual ~ISharing() = default;

    /// False when the text could not be handed on, so that the player is not told it was.
    virtual bool share(const std::string& text) = 0;
};

}  // namespace Platform
