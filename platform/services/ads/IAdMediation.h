#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// The service that finds rewarded ads and shows them. Its events arrive on the main thread, in a later frame.
class IAdMediation {
public:
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

    struct Configuration {
        ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
        std::string countryCode;
    };

    class Listener {
    public:
        virtual void onSdkInitialized(const Configuration& configuration) = 0;
        virtual void onRewardedAdLoaded(const std::string& unitId) = 0;
        virtual void onRewardedAdLoadFailed(const std::string& unitId, const std::string& error) = 0;
        /// Before the ad is hidden, if at all.
        virtual void onRewardReceived(const std::string& unitId, const std::string& reward) = 0;
        /// Ends every show, also one that could not start.
        virtual void onRewardedAdHidden(const std::string& unitId) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~IAdMediation() = default;

    /// Null for none.
    virtual void setListener(Listener* listener) = 0;
    virtual void initialize(const std::string& sdkKey, const std::vector<std::string>& unitIds) = 0;
    virtual bool isInitialized() const = 0;
    /// Starts one of the networks that supply the ads, and reports the state of its adapters.
    virtual void startNetwork(int index, std::function<void(const std::string& adapterStates)> onStarted) = 0;

    virtual void setHasUserConsent(bool hasConsent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;

    virtual void loadRewardedAd(const std::string& unitId) = 0;
    virtual bool isRewardedAdReady(const std::string& unitId) const = 0;
    virtual void showRewardedAd(const std::string& unitId) = 0;

    virtual void setVerboseLogging(bool verbose) = 0;
    virtual void setCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void showDebuggers() = 0;
};

}  // namespace Platform
