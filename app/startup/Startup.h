#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// What the game and playtest both do to get from a bare process to the first scene.
namespace Kestin::Orvale::Startup {

/// The scene that holds the game's entry object.
inline constexpr const char* entryScene = "Start";

/// The operators' form that makes coupons. Only the command line opens it.
inline constexpr const char* couponAdminScene = "CouponAdmin";

/// That one, unless the settings name another.
const std::string& startScene();

/// Checks and opens the packed content: that of the settings, or else that beside the executable. Throws IOException.
void openContent();

/// Puts this machine's own services behind the interfaces of the outside ones. The data directory must be open; without
/// a `backendFile`, the accounts are kept beside it.
void installServices(const std::optional<std::filesystem::path>& backendFile);

/// The same for the ads, the store, the sign-in and the services that only keep a log.
/// Without a `launchBrowser`, web addresses are only recorded.
void installDeviceServices(std::function<bool(const std::string& address)> launchBrowser = nullptr);

bool hasScene(const std::string& name);

/// The scene is there from the next frame on. Throws if it is missing or broken.
void loadScene(const std::string& name);

}  // namespace Kestin::Orvale::Startup
