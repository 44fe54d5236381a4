/*
 * Checks the settings that the services depend on, then installs the local backend and the sharing
 * through the clipboard. The backend comes with a token for coupons, which is handed on to
 * ServiceEndpoint.
 */
#include "app/startup/Startup.h"
#include "game/config/tables/InvasionInfo.h"
#include "game/persistence/backend/ServiceEndpoint.h"
#include "platform/device/Application.h"
#include "platform/local/backend/LocalBackend.h"
#include "platform/local/sharing/ClipboardSharing.h"
#include "platform/services/Service.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <cstdio>

namespace Kestin::Orvale::Startup {
namespace {

// Compares the text and not the pointers. The build stops if one of the two addresses is changed
// without the other.
static_assert(std::string_view(ServiceEndpoint::localEndpoint) == Coupons::baseAddress);

/// So that a wrong one is reported now, and not in mid-game.
void checkSettings() {
    ServiceEndpoint::serviceMode();
    const std::string version = Application::version();
    unsigned number = 0;
    int length = 0;
    // %n stores the length only if all three numbers and both dots matched: "1.2" leaves it 0, and
    // "1.2.0b" gives 5 of 6 characters. The search for other characters is still needed, because
    // %u also accepts blanks and signs, as in "1.+2.0".
    std::sscanf(version.c_str(), "%4u.%4u.%4u%n", &number, &number, &number, &length);
    if (length == 0 || length != std::ssize(version) || version.find_first_not_of("0123456789.") != std::string::npos)
        throw FormatException(R"(The setting "appVersion" must be three numbers, such as 1.2.0.)");
}

std::vector<int> invasionRegions() {
    std::vector<int> regions;
    for (const InvasionRegionInfo* region : InvasionRegionInfoManager::instance().allValues())
        regions.push_back(region->regionIndex);
    return regions;
}

void installBackend(const std::filesystem::path& file) {
    const auto backend = std::make_shared<LocalBackend>(file, invasionRegions);
    Service<IBackend>::install(backend);
    try {
        // Only a failure to get the token is tolerated, and the backend stays installed without
        // it. One in the constructor above is not caught here and ends the start.
        ServiceEndpoint::setDefaultAuthorizationToken(backend->couponToken());
    } catch (const IOException& failure) {
        LogUtil::logWarning("Coupons will not work: " + failure.message());
    }
}

}  // namespace

void installServices(const std::optional<std::filesystem::path>& backendFile) {
    checkSettings();
    // The argument of value_or is worked out even when a file is given, so the data directory must
    // be open in either case.
    installBackend(backendFile.value_or(LocalBackend::defaultFile(Application::persistentDataPath())));
    Service<ISharing>::install(std::make_shared<ClipboardSharing>());
}

}  // namespace Kestin::Orvale::Startup
