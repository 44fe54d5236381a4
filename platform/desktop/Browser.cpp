/*
 * Looks for the opener program on the PATH before handing an address to SDL, whose success alone
 * does not prove that anything started. Either failure is logged and returned as false.
 */
#include "platform/desktop/Browser.h"

#include "zuengine/foundation/logging/LogUtil.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Platform {
namespace {

/// SDL hands the address to this program, and reports success even where it cannot be started.
constexpr std::string_view opener = "xdg-open";

bool hasOpener() {
    const char* const path = std::getenv("PATH");
    if (!path)
        return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // An empty entry between two colons leaves just the program's name, which is looked up in
        // the current folder.
        const std::filesystem::path folder(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        std::error_code failed;
        // The error code keeps a missing or unreadable folder from throwing; the search goes on
        // with the next.
        const auto status = std::filesystem::status(folder / opener, failed);
        constexpr auto runnable = std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                  std::filesystem::perms::others_exec;
        // Any one execute bit is enough; whether it applies to this user is not checked.
        if (!failed && std::filesystem::is_regular_file(status) &&
            (status.permissions() & runnable) != std::filesystem::perms::none)
            return true;
    }
    return false;
}

}  // namespace

bool openInBrowser(const std::string& address) {
    if (!hasOpener()) {
        ZuEngine::LogUtil::logWarning("Could not open " + address + ": there is no " + std::string(opener));
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        ZuEngine::LogUtil::logWarning("Could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform
