#pragma once

#include "platform/local/LocalService.h"
#include "platform/services/analytics/IAnalytics.h"
#include "platform/services/attribution/IAttribution.h"
#include "platform/services/browser/IBrowser.h"
#include "platform/services/notifications/INotificationCenter.h"
#include "platform/services/store/IAppReview.h"

#include <map>
#include <set>

// The services that on this machine only write what they are given, less any key, into the ServiceJournal.
namespace Platform {

class LocalAnalytics final : public IAnalytics, public LocalService {
public:
    void configure(Options newOptions) override { options = std::move(newOptions); }
    ClientInfo clientInfo() const override;

    void isConsentRequired(std::function<void(bool)> onAnswer) override;
    void setConsent(bool toUse, bool toExport) override;

    void start(std::function<void(bool)> onSessionConfigured) override;
    void stop() override;
    bool isUploading() const override { return false; }

    /// Drops what it is given while it is stopped.
    void record(const AnalyticsEvent& event) override;

private:
    Options options;
    bool running = false;
};

/// Every install is organic. Its operations are called "conversionData" and "inviteLink".
class LocalAttribution final : public IAttribution, public LocalService {
public:
    void start(Options newOptions, Listener& newListener) override;
    std::string attributionId() const override;
    void sendEvent(const std::string& name, const Values& values) override;
    void generateUserInviteLink(const Values& parameters) override;

private:
    std::string hostName;
    Listener* listener = nullptr;
};

/// A notification is received if it falls due while frames run.
class LocalNotifications final : public INotificationCenter, public LocalService {
public:
    void registerChannel(const NotificationChannel& channel) override;
    /// Throws ArgumentException for a channel that was not registered.
    void send(Notification notification, const std::string& channelId) override;
    void cancelAll() override;
    ZuEngine::Relay<int, Notification>& onReceived() override { return received; }

private:
    void watchClock();

    std::set<std::string> channels;
    std::map<int, Notification> scheduled;
    int lastId = 0;
    bool watching = false;
    ZuEngine::Relay<int, Notification> received;
};

/// Its operations are called "requestReview" and "launchReview".
class LocalAppReview final : public IAppReview, public LocalService {
public:
    void openStoreLink(const std::string& address) override;
    void requestReviewFlow(std::function<void(ReviewErrorCode, const std::string&)> onDone) override;
    void launchReviewFlow(const std::string& reviewInfo, std::function<void(ReviewErrorCode)> onDone) override;

private:
    int requestCount = 0;
};

/// Opens the site of the setting "webSite" or, without one, the shipped page about the player's data.
class LocalBrowser final : public IBrowser {
public:
    /// The launcher answers whether a browser took the address. Without one, addresses are only recorded, and no page
    /// is shown.
    explicit LocalBrowser(std::function<bool(const std::string& address)> launch) : launch(std::move(launch)) {}

    bool openPage(const std::string& path) override;

private:
    std::function<bool(const std::string&)> launch;
};

}  // namespace Platform
