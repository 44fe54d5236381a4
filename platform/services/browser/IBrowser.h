#pragma once

#include <string>

namespace Platform {

class IBrowser {
public:
    virtual ~IBrowser() = default;

    /// Shows a page of the game's web site, such as "/privacy". False when there is no browser to show it, so that the
    /// player can be told.
    virtual bool openPage(const std::string& path) = 0;
};

}  // namespace Platform
