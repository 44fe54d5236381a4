/*
 * Schedules reminders through whichever notification service the program has, a real one or one
 * that only logs. The manager picks the service once and forwards to it, guarding offline
 * reminders with a flag so that they are scheduled once until everything is cancelled. The real
 * service turns delays into UTC times, and reports arriving notifications to analytics through a
 * single listener.
 */
#include "game/persistence/notifications/ZuNotificationManager.h"

#include "game/persistence/analytics/AnalyticsController.h"
#include "platform/services/Service.h"
#include "platform/services/notifications/INotificationCenter.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/foundation/time/Clock.h"

namespace Kestin::Orvale {
namespace {

constexpr const char* NOTIFICATION_CHANNEL = "Glimmerwick_Android";
constexpr const char* platformName = "ANDROID";

/// Sends through the system, and reports the notifications that arrive.
class AndroidNotificationManager final : public INotification {
public:
    AndroidNotificationManager() {
        // Registered in the constructor, so the channel exists before the first send, which must
        // name the same channel id.
        center().registerChannel({NOTIFICATION_CHANNEL, "Idle Notification", "Return to Glimmerwick"});
    }

    Future<bool> RequestPermission() override { return Futures::sTrue(); }
    void CancelAllNotification() override { center().cancelAll(); }

    void SendNotification(const std::string& title, const std::string& text, TimeSpan delay) override {
        send({.title = title,
              .text = text,
              .fireTime = Clock::utcNow() + delay,
              .smallIcon = "small",
              .largeIcon = "large",
              .accentColor = {{0.1712353f, 0.4628631f, 0.9811321f, 1}}});
    }

    void SendRepeatNotification(const std::string& title, const std::string& text, TimeSpan repeatInterval) override {
        // The first one fires after a full interval, not at once: with an interval of 24 hours it
        // comes 24 hours from now, and the repeats follow at that spacing. The values are given by
        // position, so they depend on the field order of Notification.
        send({title, text, Clock::utcNow() + repeatInterval, repeatInterval});
    }

private:
    static INotificationCenter& center() { return Service<INotificationCenter>::get(); }

    // One listener serves all notifications, so that each is reported once however many were sent before it.
    void send(Notification notification) {
        // The exchange gives the old value and sets the flag in one step, so only the first send
        // sees false and adds the listener. It is added before sending, so that this first
        // notification is reported as well.
        if (!std::exchange(listening, true))
            center().onReceived().addListener(LaunchedNotification);
        center().send(std::move(notification), NOTIFICATION_CHANNEL);
    }

    // Each arrival yields two analytics events. Being static, the listener holds no pointer to the
    // manager.
    static void LaunchedNotification(int id, const Notification& notification) {
        AnalyticsController::instance().SendNotificationOpenedEvent({id, true, notification.text, platformName});
        AnalyticsController::instance().SendNotificationServiceEvent({platformName});
    }

    bool listening = false;
};

/// For a program that has no notification facility: it only logs.
class DummyNotificationManager final : public INotification {
public:
    Future<bool> RequestPermission() override { return Futures::sTrue(); }
    void CancelAllNotification() override {}

    void SendNotification(const std::string& title, const std::string& text, TimeSpan delay) override {
        Logging::log("Schedule one-time Notification after " + delay.toString() + " - " + title + ": " + text);
    }

    void SendRepeatNotification(const std::string& title, const std::string& text, TimeSpan repeatInterval) override {
        Logging::log("Schedule " + repeatInterval.toString() + " Notification - " + title + ": " + text);
    }
};

// The choice is made when the manager is first used and is kept from then on, so an
// INotificationCenter has to be installed before that to be picked.
std::unique_ptr<INotification> createService() {
    if (Service<INotificationCenter>::isInstalled())
        return std::make_unique<AndroidNotificationManager>();
    return std::make_unique<DummyNotificationManager>();
}

}  // namespace

ZuNotificationManager& ZuNotificationManager::instance() {
    static auto& manager = *new ZuNotificationManager(createService());
    return manager;
}

// The first batch wins: a second call does nothing, even with other reminders, until
// CancelAllNotifications clears the flag. An empty list sets the flag too.
void ZuNotificationManager::ScheduleOfflineNotification(const std::vector<Reminder>& reminders) {
    if (isScheduledOfflineNoti)
        return;
    for (const Reminder& reminder : reminders)
        service->SendNotification(reminder.title, reminder.text, reminder.delay);
    isScheduledOfflineNoti = true;
}

// Shares the flag with the real reminders. If those are already scheduled, the test is neither
// logged nor sent; if the test comes first, it holds them back until the next cancel.
void ZuNotificationManager::ScehduleDebugOfflineNotification() {
    if (!isScheduledOfflineNoti)
        Logging::log("Debug Notification Scheduled in 1 minute");
    ScheduleOfflineNotification(
        {{"Test - Offline Notification Title", "1 minute Offline Notification Test", TimeSpan::fromMinutes(1)}});
}

void ZuNotificationManager::CancelAllNotifications() {
    // The flag has to be cleared along with the cancelling, or the next
    // ScheduleOfflineNotification would return at once and nothing would be scheduled.
    isScheduledOfflineNoti = false;
    service->CancelAllNotification();
}

}  // namespace Kestin::Orvale
