/*
 * Passes the game's calls on to the attribution service and turns the service's callbacks into
 * futures, an event and two stored texts. `init` hands this object to the service as its listener
 * and sets `initialized`; before that, events are logged but not sent, the id is empty and a
 * request for a link fails at once. A link request and its answer are joined by
 * `inviteLinkPromise` alone: the request fills it, and one of two callbacks settles it. Conversion
 * data arrives unasked, is parsed into a map, and goes to the subscribers as a success or a
 * failure.
 */
#include "game/persistence/attribution/ZuAppsFlyer.h"

#include "platform/device/Settings.h"
#include "platform/services/Service.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/executor/ThreadUtil.h"

#include <nlohmann/json.hpp>

namespace Kestin::Orvale {
namespace {

const Setting<std::string> keySetting("attributionKey", "", "the developer key of the attribution service");
const Setting<std::string> hostName("attributionHost", "glimmerwick.invalid", "the host of invite links");

IAttribution& service() {
    return Service<IAttribution>::get();
}

// Leaves `field` as it was if the key is absent or its value is no text, such as a JSON null,
// which the map holds as a JsonText.
void takeText(const ZuAppsFlyer::ConversionData& data, const std::string& key, std::string& field) {
    if (const auto entry = data.find(key); entry != data.end() && entry->second.is<std::string>())
        field = entry->second.as<std::string>();
}

}  // namespace

// The reason becomes the end of the text key: "NotInitialized" gives
// "Exception_AppsFlyer_NotInitialized".
ZuAppsFlyerException::ZuAppsFlyerException(const std::string& reason)
    : LocalizedException(formatText("Exception_AppsFlyer_{0}", reason)) {}

ZuAppsFlyer& ZuAppsFlyer::instance() {
    // Not deleted, so that the listener given to the service in `init` stays valid even while
    // statics are destroyed at exit.
    static auto& attribution = *new ZuAppsFlyer;
    return attribution;
}

const std::string& ZuAppsFlyer::developerKey() {
    return keySetting.value();
}

void ZuAppsFlyer::init(const std::string& devKey, const std::string& appID, const std::string& onelinkID,
                       const std::string& store, bool isDebug) {
    // A second call only warns; the service is then started again with the new values.
    if (initialized)
        Logging::logWarning("Multiple init() called on AppsFlyer");
    service().start({.developerKey = devKey,
                     .appId = appID,
                     .oneLinkId = onelinkID,
                     .outOfStoreName = store,
                     .hostName = hostName.value(),
                     .debug = isDebug},
                    *this);
    initialized = true;
}

std::string ZuAppsFlyer::AppsFlyerID() const {
    return initialized ? service().attributionId() : "";
}

void ZuAppsFlyer::sendEvent(const std::string& eventName, const IAttribution::Values& eventValues) {
    // Logged even before `init`, when the event itself is dropped and not kept for later.
    Logging::log(formatText("AppsFlyer Event: {0}, value: {1}", eventName, nlohmann::json(eventValues).dump()));
    if (initialized)
        service().sendEvent(eventName, eventValues);
}

Future<std::string> ZuAppsFlyer::generateInviteLink(const IAttribution::Values& parameters) {
    if (!initialized)
        return Futures::failure(ZuAppsFlyerException("NotInitialized"));
    // The promise stays in place after it is settled, so the test is whether it is completed, not
    // just whether there is one.
    if (inviteLinkPromise && !inviteLinkPromise->isCompleted())
        return Futures::failure(ZuAppsFlyerException("DuplicatedRequest"));
    // The promise must be in place before the service is asked, as an answer given within that
    // call would otherwise find nothing to settle.
    const Future<std::string> link = ThreadUtil::currentThreadResolve(inviteLinkPromise.emplace().future());
    service().generateUserInviteLink(parameters);
    return link;
}

bool ZuAppsFlyer::makesReachableLinks() {
    // The top-level name "invalid" is reserved, so that it never resolves.
    constexpr std::string_view reserved = "invalid";
    const std::string& host = hostName.value();
    // "invalid" and "glimmerwick.invalid" match, but "notinvalid" does not, as the character
    // before the reserved name is no dot. The size is compared first, so that the index cannot
    // fall below zero.
    return !(host == reserved || (host.size() > reserved.size() && host.ends_with(reserved) &&
                                  host[host.size() - reserved.size() - 1] == '.'));
}

void ZuAppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
    // With `false` as the last argument a malformed text gives a discarded value instead of an
    // exception. That is no object either, so it fails in the same way as a valid `[1]`.
    const auto document = nlohmann::json::parse(conversionData, nullptr, false);
    if (!document.is_object())
        return onConversionDataFail("not a JSON object");

    ConversionData data;
    // `{"campaign":"spring","first":true}` gives the string `spring` and a JsonText holding
    // `true`.
    for (const auto& [key, value] : document.items())
        data[key] = value.is_string() ? Value(value.get<std::string>()) : Value(JsonText{value.dump()});
    // Both texts are taken before the event is fired, so that a subscriber who reads `Campaign()`
    // gets the new one, and before `data` is moved away.
    takeText(data, "campaign", campaign);
    takeText(data, "media_source", source);
    Logging::log(conversionData);
    receivedConversionData.fire(Validation<ConversionData>::success(std::move(data)));
}

void ZuAppsFlyer::onConversionDataFail(const std::string& error) {
    Logging::logError("Conversion Data Error: " + error);
    receivedConversionData.fire(Validation<ConversionData>::failure(error));
}

void ZuAppsFlyer::onAppOpenAttribution(const std::string& attributionData) {
    Logging::logWarning("Unhandled onAppOpenAttribution Callback: " + attributionData);
}

void ZuAppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
    Logging::logWarning("Unhandled onAppOpenAttributionFailure Callback: " + error);
}

void ZuAppsFlyer::onOpenStoreLinkGenerated(const std::string& link) {
    Logging::logWarning("Unhandled OpenStoreLinkGenerated Callback: " + link);
}

// A link that comes when none was ever requested is ignored.
void ZuAppsFlyer::onInviteLinkGenerated(const std::string& link) {
    if (inviteLinkPromise)
        inviteLinkPromise->resolve(link);
}

// The service's own error text is not passed on: the caller gets the fixed reason
// "GenerateLinkFailed".
void ZuAppsFlyer::onInviteLinkGeneratedFailure(const std::string&) {
    if (inviteLinkPromise)
        inviteLinkPromise->reject(ZuAppsFlyerException("GenerateLinkFailed"));
}

}  // namespace Kestin::Orvale
