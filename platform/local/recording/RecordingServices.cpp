/*
 * Plays the parts of analytics, attribution, notifications, store review and browser on this
 * machine by writing what they are asked to do to `ServiceJournal`. Results that a real service
 * would deliver by callback are put off with `later` or `answerLater`, and the latter hands over a
 * `Fate` that picks success or failure. Analytics and attribution depend on `start` having been
 * called, and notifications on a registered channel.
 */
#include "platform/local/recording/RecordingServices.h"

#include "platform/assets/ShippedContent.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"
#include "platform/local/recording/ServiceJournal.h"
#include "zuengine/foundation/core/Guid.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/time/Clock.h"

namespace Platform {

using namespace ZuEngine;

namespace {

const Setting<std::string> webSite("webSite", "", "the address of the game's web site, if it has one");

// Each pair brings its own leading space, so the result can be appended straight to a name, and no
// pairs add nothing: " level=3 mode=easy".
std::string listed(const auto& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs)
        text += fmt::format(" {}={}", key, toText(value));
    return text;
}

std::string listed(std::string_view side, const std::vector<AnalyticsEvent::Product>& products) {
    std::string text;
    for (const auto& product : products)
        text += fmt::format(" {}={} {} ({})", side, product.amount, product.name, product.type);
    return text;
}

// Works byte by byte, so a UTF-8 "ü" becomes "%C3%BC" and a space "%20". The slash stays, which
// lets whole file paths pass through. Letters are unsigned because `isalnum` is undefined for
// negative values.
std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char letter : text) {
        const bool plain =
            (letter < 0x80 && std::isalnum(letter)) || std::string_view("-._~/").find(letter) != text.npos;
        encoded += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

constexpr const char* installKey = "LocalServices_InstallId";

}  // namespace

// "de_AT.UTF-8" is cut to "de_AT" and gives language "de", locale "de_AT" and country "AT".
// Anything without an underscore, such as "C" or an unset variable, counts as English with no
// country.
IAnalytics::ClientInfo LocalAnalytics::clientInfo() const {
    // Such as "de_AT.UTF-8".
    const std::string variable = std::getenv("LANG") ? std::getenv("LANG") : "";
    const std::string locale = variable.substr(0, variable.find_first_of(".@"));
    const std::size_t split = locale.find('_');
    if (split == locale.npos)
        return {Application::version(), "en", "en"};
    return {Application::version(), locale.substr(0, split), locale, locale.substr(split + 1)};
}

void LocalAnalytics::isConsentRequired(std::function<void(bool)> onAnswer) {
    later([onAnswer = std::move(onAnswer)] { onAnswer(false); });  // nothing leaves this machine
}

void LocalAnalytics::setConsent(bool toUse, bool toExport) {
    ServiceJournal::record("analytics", fmt::format("consent use={} export={}", toUse, toExport));
}

void LocalAnalytics::start(std::function<void(bool)> onSessionConfigured) {
    // Read before it is set on the next line. The mark is set even when `newPlayerEvent` is off,
    // so turning that option on later reports no new player for an old installation.
    const bool firstRun = Preferences::getInt("LocalAnalytics_HasRun", 0) == 0;
    Preferences::setInt("LocalAnalytics_HasRun", 1);
    // Has to come before the events below, since `record` drops whatever arrives while not
    // running.
    running = true;
    if (options.newPlayerEvent && firstRun)
        record({.name = "newPlayer"});
    if (options.gameStartedEvent)
        record({.name = "gameStarted"});
    if (options.clientDeviceEvent)
        record({.name = "clientDevice", .parameters = {{"operatingSystem", Application::operatingSystem()}}});
    later([onSessionConfigured = std::move(onSessionConfigured)] { onSessionConfigured(true); });
}

void LocalAnalytics::stop() {
    // Recorded while still running, or it would be dropped.
    record({.name = "gameEnded"});
    running = false;
}

void LocalAnalytics::record(const AnalyticsEvent& event) {
    if (!running)
        return;
    const DateTime moment = options.timestamp ? options.timestamp() : Clock::utcNow();
    ServiceJournal::record("analytics", event.name + listed(event.parameters) + listed("received", event.received) +
                                            listed("spent", event.spent) + " at=" + moment.toString());
}

// Only a pointer to the listener is kept, so it must outlive this service's answers.
void LocalAttribution::start(Options newOptions, Listener& newListener) {
    hostName = newOptions.hostPrefix + newOptions.hostName;
    listener = &newListener;
    ServiceJournal::record("attribution", "started app=" + newOptions.appId);
    later([this] {
        // Being offline is checked first and still counts as success; only a `Failed` fate while
        // online reports an error.
        if (isOffline() || fateOf("conversionData") != Fate::Failed)
            listener->onConversionDataSuccess(R"({"status":"Organic"})");  // known without asking anyone
        else
            listener->onConversionDataFail("The conversion data could not be read.");
    });
}

// The id is made on first use and stored in the preferences, so later runs give the same one.
std::string LocalAttribution::attributionId() const {
    if (Preferences::getString(installKey, "").empty())
        Preferences::setString(installKey, Guid::newGuid().toString());
    return Preferences::getString(installKey, "");
}

void LocalAttribution::sendEvent(const std::string& name, const Values& values) {
    ServiceJournal::record("attribution", name + listed(values));
}

void LocalAttribution::generateUserInviteLink(const Values& parameters) {
    // `start` also sets the host name, so without it there would be neither a link to build nor
    // anyone to tell.
    if (!listener)
        throw InvalidOperationException("The attribution service has not been started.");
    std::string link = "https://" + hostName + "/invite";
    char separator = '?';
    // The first pair is led by '?' and the rest by '&': a="x y" and b="1" give
    // "/invite?a=x%20y&b=1".
    for (const auto& [key, value] : parameters)
        link += std::exchange(separator, '&') + percentEncoded(key) + '=' + percentEncoded(value);

    ServiceJournal::record("attribution", "invite link" + listed(parameters));
    answerLater("inviteLink", [this, link](Fate fate) {
        if (fate == Fate::Served)
            listener->onInviteLinkGenerated(link);
        else
            listener->onInviteLinkGeneratedFailure("The link could not be made.");
    });
}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    channels.insert(channel.id);
}

void LocalNotifications::send(Notification notification, const std::string& channelId) {
    if (!channels.contains(channelId))
        throw ArgumentException("There is no notification channel " + channelId);
    ServiceJournal::record("notifications", fmt::format("scheduled for {}: {}: {}", notification.fireTime.toString(),
                                                        notification.title, notification.text));
    scheduled.emplace(++lastId, std::move(notification));
    watchClock();
}

void LocalNotifications::cancelAll() {
    // The journal gets a line only if something was scheduled. A clock check already under way
    // finds nothing left and does not renew itself.
    if (!std::exchange(scheduled, {}).empty())
        ServiceJournal::record("notifications", "cancelled all");
}

// Keeps at most one check waiting, however many notifications are sent. Each check asks for the
// next until nothing is scheduled.
void LocalNotifications::watchClock() {
    if (scheduled.empty() || std::exchange(watching, true))
        return;
    later([this] {
        // Cleared first so that the call at the end, or a `send` from a handler, can ask for the
        // next check.
        watching = false;
        const DateTime now = Clock::utcNow();
        // Goes through a copy because handlers may send or cancel while it runs. The `erase` that
        // finds nothing skips a notification that an earlier handler has cancelled.
        for (const auto& [id, notification] : std::map(scheduled)) {
            if (now < notification.fireTime || scheduled.erase(id) == 0)
                continue;
            // Put back before the dispatch, so a handler's `cancelAll` ends the repetition too.
            // The next time counts from now: an hourly one due at 10:00 but noticed at 10:07 comes
            // again at 11:07.
            if (notification.repeatInterval)
                (scheduled[id] = notification).fireTime = now + *notification.repeatInterval;
            ServiceJournal::record("notifications", "received: " + notification.title);
            received.dispatch(id, notification);
        }
        watchClock();
    });
}

void LocalAppReview::openStoreLink(const std::string& address) {
    ServiceJournal::record("store page", address);
}

void LocalAppReview::requestReviewFlow(std::function<void(ReviewErrorCode, const std::string&)> onDone) {
    answerLater("requestReview", [this, onDone = std::move(onDone)](Fate fate) {
        if (fate == Fate::Served)
            onDone(ReviewErrorCode::NoError, fmt::format("request {}", ++requestCount));
        else
            onDone(ReviewErrorCode::ErrorRequestingFlow, "");
    });
}

void LocalAppReview::launchReviewFlow(const std::string& reviewInfo, std::function<void(ReviewErrorCode)> onDone) {
    answerLater("launchReview", [reviewInfo, onDone = std::move(onDone)](Fate fate) {
        if (fate != Fate::Served)
            return onDone(ReviewErrorCode::ErrorLaunchingFlow);
        ServiceJournal::record("review", "launched for " + reviewInfo);
        onDone(ReviewErrorCode::NoError);
    });
}

// Without a web site the shipped page opens whatever the path. With one, the two are simply
// joined, so the slash between them must come from either. The address is journaled even if there
// is no `launch` to open it, in which case the result is false.
bool LocalBrowser::openPage(const std::string& path) {
    const auto shippedPage = std::filesystem::absolute(ShippedContent::directory() / "your-data.html");
    const std::string address =
        webSite.value().empty() ? "file://" + percentEncoded(shippedPage.string()) : webSite.value() + path;
    ServiceJournal::record("browser", address);
    return launch && launch(address);
}

}  // namespace Platform
