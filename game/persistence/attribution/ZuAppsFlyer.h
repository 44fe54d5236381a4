#pragma once

#include "game/Prelude.h"
#include "platform/services/attribution/IAttribution.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/events/SmartEvent.h"
#include "zustage/services/language/LocalizedException.h"

#include <map>
#include <optional>
#include <string>

namespace Kestin::Orvale {

class ZuAppsFlyerException : public LocalizedException {
public:
    explicit ZuAppsFlyerException(const std::string& reason);
};

/// Starts the attribution service, keeps what it says about this install, and asks it for invite links.
class ZuAppsFlyer final : private IAttribution::Listener {
public:
    /// Texts are held as std::string, and anything else as its JSON text in a JsonText.
    using ConversionData = std::map<std::string, Value>;
    struct JsonText {
        std::string json;
    };

    static ZuAppsFlyer& instance();

    /// The key that `init` wants, from the settings.
    static const std::string& developerKey();

    void init(const std::string& devKey, const std::string& appID, const std::string& onelinkID,
              const std::string& store, bool isDebug);

    // Empty until the service has been started and has answered.
    std::string AppsFlyerID() const;
    const std::string& Campaign() const { return campaign; }
    const std::string& MediaSource() const { return source; }
    const Event<Validation<ConversionData>>& onReceivedConversionData() const { return receivedConversionData; }

    void sendEvent(const std::string& eventName, const IAttribution::Values& eventValues);
    /// One at a time.
    Future<std::string> generateInviteLink(const IAttribution::Values& parameters);
    /// False while the host of invite links is a reserved name that no device reaches, as it is in a build that has no
    /// attribution service of its own: such a link would bring nobody.
    static bool makesReachableLinks();

private:
    ZuAppsFlyer() = default;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

    bool initialized = false;
    SmartEvent<Validation<ConversionData>> receivedConversionData;
    std::string campaign;
    std::string source;
    std::optional<Promise<std::string>> inviteLinkPromise;
};

}  // namespace Kestin::Orvale
