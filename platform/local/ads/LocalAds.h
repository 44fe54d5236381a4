#pragma once

#include "platform/local/LocalService.h"
#include "platform/services/ads/IAdMediation.h"

#include <set>

namespace Platform {

/// Shows a placeholder card where an ad would be. Its operation is called "load".
class LocalAds final : public IAdMediation, public LocalService {
public:
    /// Shows the card, and calls back once: with true if it was watched to its end.
    using Card = std::function<void(std::function<void(bool watched)> onClosed)>;

    explicit LocalAds(Card showCard) : showCard(std::move(showCard)) {}

    void setListener(Listener* newListener) override { listener = newListener; }
    void initialize(const std::string& sdkKey, const std::vector<std::string>& unitIds) override;
    bool isInitialized() const override { return initialized; }
    void startNetwork(int index, std::function<void(const std::string&)> onStarted) override;

    void setHasUserConsent(bool hasConsent) override { consent = hasConsent; }
    void setDoNotSell(bool doNotSell) override { sellsNothing = doNotSell; }

    void loadRewardedAd(const std::string& unitId) override;
    bool isRewardedAdReady(const std::string& unitId) const override { return loaded.contains(unitId) && !isOffline(); }
    void showRewardedAd(const std::string& unitId) override;

    void setVerboseLogging(bool newVerbose) override { verbose = newVerbose; }
    void setCreativeDebuggerEnabled(bool enabled) override { creativeDebugger = enabled; }
    /// Logs the service's state.
    void showDebuggers() override;

private:
    void trace(const std::string& step) const;
    void endShow(const std::string& unitId, bool watched);

    Card showCard;
    Listener* listener = nullptr;
    std::set<std::string> units;
    std::set<std::string> loaded;
    bool initialized = false;
    bool consent = false;
    bool sellsNothing = false;
    bool verbose = false;
    bool creativeDebugger = false;
};

}  // namespace Platform
