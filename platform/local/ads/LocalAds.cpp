/*
 * Plays the part of an ad network with a placeholder card. Loading marks a unit as loaded, showing
 * takes that mark away, and the listener hears the outcome in a later frame. Units have to be
 * named by initialize() first, or loading them fails.
 */
#include "platform/local/ads/LocalAds.h"

#include "zuengine/foundation/logging/LogUtil.h"

namespace Platform {

void LocalAds::initialize(const std::string&, const std::vector<std::string>& unitIds) {
    units = {unitIds.begin(), unitIds.end()};
    later([this] {
        initialized = true;
        if (listener)
            listener->onSdkInitialized({.consentDialogState = ConsentDialogState::DoesNotApply});
    });
}

void LocalAds::startNetwork(int index, std::function<void(const std::string&)> onStarted) {
    trace(fmt::format("network {} started", index));
    if (onStarted)
        later([onStarted = std::move(onStarted)] { onStarted("placeholder: ready"); });
}

void LocalAds::loadRewardedAd(const std::string& unitId) {
    answerLater("load", [this, unitId](Fate fate) {
        // A unit that initialize() was not given fails like one that was told to fail, with "no
        // fill"; being offline is the one case reported as "no network".
        const bool found = fate == Fate::Served && units.contains(unitId);
        trace(found ? "loaded" : "not loaded");
        if (found)
            loaded.insert(unitId);
        if (listener && found)
            listener->onRewardedAdLoaded(unitId);
        else if (listener)
            listener->onRewardedAdLoadFailed(unitId, fate == Fate::Offline ? "no network" : "no fill");
    });
}

void LocalAds::showRewardedAd(const std::string& unitId) {
    // Taking the mark away here makes one load good for one showing. Without a mark no card
    // appears, and the show ends as not watched.
    if (loaded.erase(unitId) == 0)
        return endShow(unitId, false);
    showCard([this, unitId](bool watched) { endShow(unitId, watched); });
}

void LocalAds::endShow(const std::string& unitId, bool watched) {
    trace(watched ? "watched" : "closed early");
    later([this, unitId, watched] {
        // The reward is reported before the ad is hidden. The listener is tested again afterwards,
        // since it may have been changed during the first call.
        if (listener && watched)
            listener->onRewardReceived(unitId, "1 reward");
        if (listener)
            listener->onRewardedAdHidden(unitId);
    });
}

void LocalAds::showDebuggers() {
    ZuEngine::LogUtil::log(fmt::format("Ads: {} of {} units loaded, consent {}, do not sell {}, creative debugger {}",
                                       loaded.size(), units.size(), consent, sellsNothing, creativeDebugger));
}

void LocalAds::trace(const std::string& step) const {
    if (verbose)
        ZuEngine::LogUtil::log("Ads: " + step);
}

}  // namespace Platform
