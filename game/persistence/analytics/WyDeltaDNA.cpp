/*
 * Runs the analytics session and turns the game's parameters into events for the IAnalytics
 * service. initialize() has to come before start(), because the session start is chained on the
 * consent check that initialize() begins. The send methods, save the one for soft currency, give
 * send() a builder that runs once startFuture succeeds, and record() passes the built event to the
 * service. startFuture stands for a session that runs or is on its way, and stopFuture for the
 * last stop, which the next start follows.
 */
#include "game/persistence/analytics/WyDeltaDNA.h"

#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/world/costs/Cost.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Reward.h"
#include "platform/device/Application.h"
#include "platform/services/Service.h"
#include "platform/services/analytics/IAnalytics.h"
#include "zuengine/concurrent/FutureRetryHelper.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/concurrent/executor/RoutineExecutor.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {
namespace {

using Product = AnalyticsEvent::Product;

IAnalytics& service() {
    return Service<IAnalytics>::get();
}

// Gives an event the client and player data that the custom events share. The data is read when
// the event is built, so an event that waited for the session reports the level at that later
// moment.
AnalyticsEvent createCustomGameEvent(std::string name, bool runsTriggers = true) {
    const IAnalytics::ClientInfo client = service().clientInfo();
    AnalyticsEvent event{.name = std::move(name), .runsTriggers = runsTriggers};
    event.add("clientVersion", client.version).add("userLanguage", client.languageCode);
    event.add("userLocale", client.locale).add("userLevel", WyDeltaDNA::getUserLevel());
    // The country can be unknown, and the parameter is then left out instead of being sent empty.
    if (!client.countryCode.empty())
        event.add("userCountry", client.countryCode);
    return event;
}

// Used by the notification events, which do not go through createCustomGameEvent() and so need the
// level added here. It returns the event it was given; the builders that return this result copy
// it, as their return type is deduced by value, so their local event does not dangle.
AnalyticsEvent& addPlatform(AnalyticsEvent& event, const std::string& platform) {
    event.add("platform", platform).add("sdkVersion", Application::version());
    return event.add("userLevel", WyDeltaDNA::getUserLevel());
}

/// Throws if a currency's amount does not fit 64 bits.
Product productOf(const IReward& reward) {
    // Currency is handled first because its amount is held in a type of its own and has to be
    // turned into a 64-bit number by way of its text.
    if (reward.type() == RewardType::Currency)
        return {Product::Kind::VirtualCurrency, reward.localizedTitle(), "PREMIUM",
                parseLong(reward.as<CurrencyReward>()->amount.toString())};
    // Only these kinds of reward are read as a CountedReward. A reward of another kind is reported
    // with an amount of 1.
    const bool counted = reward.as<BoostReward>() || reward.as<TokenReward>() || reward.as<ChestReward>() ||
                         reward.as<AgentSoulReward>();
    return {Product::Kind::Item, reward.localizedTitle(), toText(reward.type()),
            counted ? reward.as<CountedReward>()->amount : 1};
}

// Builds the event shared by real and virtual currency purchases: one product spent, and one
// received for each reward, in order. The rewards are dereferenced unchecked, so the list must
// hold no null pointer.
AnalyticsEvent createTransaction(const ProductInfo& product, const std::string& productId, Product spent,
                                 const std::vector<RewardPtr>& rewards) {
    AnalyticsEvent event{.name = "transaction", .spent = {std::move(spent)}};
    event.add("transactionName", LocalizationResolver::localizeTitle(product)).add("transactionType", "PURCHASE");
    event.add("productId", productId).add("isInitiator", true).add("userLevel", WyDeltaDNA::getUserLevel());
    if (const std::string country = service().clientInfo().countryCode; !country.empty())
        event.add("paymentCountry", country);
    for (const RewardPtr& reward : rewards)
        event.received.push_back(productOf(*reward));
    return event;
}

// The stop is requested first, then the upload is polled once a frame, so the game keeps running
// while the service finishes sending.
Routine stopAndWaitForUpload() {
    service().stop();
    while (service().isUploading())
        co_await nextFrame();
}

}  // namespace

// Never deleted, which keeps the captured this valid in callbacks that may arrive at any later
// time.
WyDeltaDNA& WyDeltaDNA::instance() {
    static auto& analytics = *new WyDeltaDNA;
    return analytics;
}

void WyDeltaDNA::initialize(bool isDebugMode) {
    // A second call changes nothing, so the debug mode of the first call stays in force.
    if (initialized)
        return Logging::logWarning("[DeltaDNA]Already initialized");
    isDebug = isDebugMode;
    service().configure({.debugLog = isDebug,
                         .timestamp = SynchronizedTime::now,
                         .newPlayerEvent = true,
                         .clientDeviceEvent = true,
                         .gameStartedEvent = true});
    // The check begins here, ahead of start(), which only chains on its future. The flag is set
    // last, so an exception in the steps above leaves the object uninitialized.
    checkConsentFuture = FutureRetryHelper::futureWithInfiniteRetry(checkConsent, 1);
    initialized = true;
}

// The future tells whether consent is required, not whether it was given. start() waits for it but
// ignores the value.
Future<bool> WyDeltaDNA::checkConsent() {
    const Promise<bool> answered;
    service().isConsentRequired([answered](bool required) {
        if (required)
            service().setConsent(true, true);
        // Resolved after the consent has been passed on, since resolving can let the session
        // start.
        answered.resolve(required);
    });
    return answered.future();
}

void WyDeltaDNA::start(const WyDeltaDNAStartParam&) {
    if (!initialized)
        return Logging::logError("[DeltaDNA]Not initialized");
    if (startFuture && startFuture.isSuccess())
        return Logging::logWarning("[DeltaDNA]Already started");
    // The future is set at once, before the session is up, and from here on send() accepts events
    // and queues them on it.
    startFuture = checkConsentFuture.flatmap([this] { return startSession(); });
}

Future<bool> WyDeltaDNA::startSession() {
    // With no earlier stop on record, an already resolved future lets the same chain go ahead. The
    // stop is copied because the continuation clears the field.
    return (stopFuture ? Future(stopFuture) : Futures::sTrue()).flatmap([this] {
        const Promise<bool> sessionConfiguredPromise;
        // Forgets the old stop; otherwise clear() would hand back its result and leave the new
        // session running.
        stopFuture = nullptr;
        service().start([sessionConfiguredPromise](bool configured) {
            // Resolving a frame later keeps the waiting events from being recorded inside the
            // service's own callback.
            NextFrame::execute([=] { sessionConfiguredPromise.resolve(configured); });
        });
        return sessionConfiguredPromise.future();
    });
}

// Without a session it resolves to false and leaves the service alone.
Future<bool> WyDeltaDNA::clear() {
    if (!startFuture) {
        Logging::logWarning("[DeltaDNA]Not started");
        return Futures::sFalse();
    }
    // A stop already on record is returned again instead of being run twice, so its callers share
    // one result.
    if (stopFuture)
        Logging::logWarning(stopFuture.isSuccess() ? "[DeltaDNA]Already stopped" : "[DeltaDNA]Already stopping");
    else
        stopFuture = Future(startFuture).flatmap([this] { return terminate(); });
    return stopFuture;
}

Future<bool> WyDeltaDNA::terminate() {
    const Promise<bool> stopped;
    RoutineExecutor::instance().execute(stopAndWaitForUpload(), [this, stopped] {
        // Cleared before the promise resolves, so whoever waited for the stop finds no session and
        // can call start() again.
        startFuture = nullptr;
        stopped.resolve(true);
    });
    return stopped.future();
}

// Also true while the session is still starting, as it asks only whether a start is on record.
bool WyDeltaDNA::checkInitAndStarted() const {
    if (!initialized)
        Logging::logError("[DeltaDNA]Not initialized");
    else if (!startFuture)
        Logging::logWarning("[DeltaDNA]Not started");
    return initialized && startFuture;
}

// The parameters appear in the event's order, not in that of the keys, and a key the event lacks
// is skipped. For a won battle the line is "eventName=battleComplete, battleResult=win"; without
// keys it is the name alone.
WyDeltaDNA::Describe WyDeltaDNA::naming(std::vector<std::string> keys) {
    return [keys = std::move(keys)](const AnalyticsEvent& event) {
        std::string line = "eventName=" + event.name;
        for (const auto& [key, value] : event.parameters)
            if (std::ranges::count(keys, key) > 0)
                line += ", " + key + "=" + toText(value);
        return line;
    };
}

void WyDeltaDNA::send(std::function<AnalyticsEvent()> build, Describe describe) {
    if (!checkInitAndStarted())
        return;
    // The builder may run long after the caller has returned, so it has to own what it captures,
    // as the builders below do by copying.
    startFuture.onSuccess([this, build = std::move(build), describe = std::move(describe)] {
        try {
            record(build(), describe);
        } catch (const Exception&) {
            // The exception ends here: this event is lost, but the code that completes the future
            // carries on.
            Logging::logException(std::current_exception());
        }
    });
}

void WyDeltaDNA::record(const AnalyticsEvent& event, const Describe& describe) const {
    service().record(event);
    if (isDebug)
        Logging::log("[DeltaDNA]Event recorded: " + describe(event));
}

int WyDeltaDNA::getUserLevel() {
    return UserProfileController::instance().unlockedFloors()->Count();
}

int WyDeltaDNA::getVideosWatched() {
    return StatisticController::instance().getStatistic(StatisticController::ADVERTISEMENT_WATCHED);
}

void WyDeltaDNA::sendNewPlayerEvent() {
    send([] { return createCustomGameEvent("newPlayer"); }, [](const AnalyticsEvent&) { return "newPlayer="; });
}

// The step number is shifted for steps above 0: step 0 is sent as 0, step 1 as 2 and step 21 as
// 22, so 1 is never sent.
void WyDeltaDNA::sendMainTutorialEvent(const WyAnalyticsMainTutorialEventParam& param) {
    const auto build = [name = param.tutorialState.stateName, id = param.tutorialState.id()] {
        return createCustomGameEvent("tutorialMain")
            .add("tutorialStepName", name)
            .add("tutorialStepNumber", id < 1 ? 0 : id + 1)
            .add("appVersion", Application::version());
    };
    send(build, naming({"tutorialStepName", "tutorialStepNumber"}));
}

// Describes itself without naming(), because the log calls the state stateName while the event's
// key is gameState.
void WyDeltaDNA::sendGameStateEvent(const WyAnalyticsGameStateEventParam& param) {
    send([param] { return createCustomGameEvent(param.stateGroupName).add("gameState", toText(param.gameState)); },
         [state = toText(param.gameState)](const AnalyticsEvent& event) {
             return "eventName=" + event.name + ", stateName=" + state;
         });
}

// Sends map and floor apart and also joined: map "3" with floor 12 gives an unlockedFloor of
// "3-12".
void WyDeltaDNA::sendFloorUnlockedEvent(const WyAnalyticsFloorUnlockedEventParam& param) {
    const auto build = [place = param.mapFloor] {
        return createCustomGameEvent("floorUnlocked")
            .add("floor", place.value)
            .add("map", place.key)
            .add("unlockedFloor", formatText("{0}-{1}", place.key, place.value));
    };
    send(build, naming({"unlockedFloor"}));
}

void WyDeltaDNA::sendNotificationOpenedEvent(const AndroidNotificationOpenedEventParam& param) {
    send([param] {
        AnalyticsEvent event{.name = "notificationOpened"};
        event.add("notificationId", param.id).add("notificationLaunch", param.launched);
        return addPlatform(event.add("notificationName", param.name), param.platform);
    });
}

void WyDeltaDNA::sendNotificationServiceEvent(const AndroidNotificationServiceEventParam& param) {
    send([param] {
        AnalyticsEvent event{.name = "notificationServices"};
        return addPlatform(event, param.platform);
    });
}

// The false keeps this event from running triggers, as it does for the battle and coin events.
void WyDeltaDNA::sendWatchAdvertisementEvent(const std::string& advertisementId) {
    send([=] { return createCustomGameEvent("videoWatchComplete", false).add("videoSpot", advertisementId); },
         naming({"videoSpot"}));
}

void WyDeltaDNA::sendStartArenaBattleEvent() {
    send([] { return createCustomGameEvent("battleEnter", false); });
}

void WyDeltaDNA::sendCompleteArenaBattleEvent(bool isWin) {
    send([=] { return createCustomGameEvent("battleComplete", false).add("battleResult", isWin ? "win" : "defeat"); },
         naming({"battleResult"}));
}

void WyDeltaDNA::sendIapEvent(const WyAnalyticsIapEventParam& param) {
    send([param] {
        const StoreProduct& bought = param.product;
        // The store's id leads to the game's own product, which supplies the title; the event
        // still reports the store's id as productId.
        const IapCatalog& row = IapCatalogManager::instance().getWithStoreID(bought.storeId);
        // The amount is sent in hundredths: 19.99 becomes 1999. Rounding matters, since a product
        // just below 1999 would otherwise be cut to 1998.
        const Product money{Product::Kind::RealCurrency, bought.currencyCode, "", std::llround(bought.price * 100)};
        return createTransaction(ProductInfoManager::instance().at(row.productId), bought.storeId, money,
                                 param.rewards);
    });
}

void WyDeltaDNA::sendVirtualCurrencyShopBuyEvent(const WyAnalyticsVirtualCurrencyBuyEventParam& param) {
    const auto build = [param] {
        const ProductInfo& product = *param.product;
        const Product price{Product::Kind::VirtualCurrency, toText(product.getCost()->type()), "PREMIUM", param.amount};
        return createTransaction(product, product.productId, price, param.rewards);
    };
    send(build, [](const AnalyticsEvent& event) {
        // createTransaction() puts exactly one product in spent, so front() is valid here.
        const Product& price = event.spent.front();
        return naming({"productId"})(event) + formatText(", currency={0}, price={1}", price.name, price.amount);
    });
}

void WyDeltaDNA::sendSoftCurrencyShopBuyEvent(const WyAnalyticsVirtualCurrencyBuyEventParam& param) {
    // An amount of 3 records three equal events; zero or less records none.
    for (int unit = 0; unit < param.amount; ++unit)
        record(createCustomGameEvent("buyCoin", false).add("coinPackId", 1), naming({"coinPackId"}));
}

}  // namespace Kestin::Orvale
