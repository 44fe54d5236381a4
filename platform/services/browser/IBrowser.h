#pragma once

#include <string>

namespace Platform {

class IBrowser {
public:
    virtual ~IBrowser() = default;

    /// Shows a page of the game's web site, such as "/privacy".
    virtual void openPage(const std::string& path) = 0;
};

}  // namespace Platform
