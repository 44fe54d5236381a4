/*
 * Puts local implementations behind the interfaces for ads, store, sign-in, logs, notifications,
 * reviews and the browser. Those that need an answer from the player are given functions of
 * ServiceSheets to call, so the platform classes need not know the game's popups.
 */
#include "app/startup/Startup.h"
#include "app/startup/sheets/ServiceSheets.h"
#include "platform/local/ads/LocalAds.h"
#include "platform/local/recording/RecordingServices.h"
#include "platform/local/social/LocalSocialLogin.h"
#include "platform/local/store/LocalStore.h"
#include "platform/services/Service.h"

namespace Kestin::Orvale::Startup {

using namespace Platform;

void installDeviceServices(std::function<bool(const std::string&)> launchBrowser) {
    // The sheets are passed as functions and not opened here. Each popup is built on its first
    // use, so this can run before there is a window.
    Service<IAdMediation>::install(std::make_shared<LocalAds>(ServiceSheets::showAdCard));
    Service<IStore>::install(std::make_shared<LocalStore>(ServiceSheets::askToBuy, ServiceSheets::priceOf));
    Service<ISocialLogin>::install(std::make_shared<LocalSocialLogin>(ServiceSheets::askForName));
    Service<IAnalytics>::install(std::make_shared<LocalAnalytics>());
    Service<IAttribution>::install(std::make_shared<LocalAttribution>());
    Service<INotificationCenter>::install(std::make_shared<LocalNotifications>());
    Service<IAppReview>::install(std::make_shared<LocalAppReview>());
    Service<IBrowser>::install(std::make_shared<LocalBrowser>(std::move(launchBrowser)));
}

}  // namespace Kestin::Orvale::Startup
