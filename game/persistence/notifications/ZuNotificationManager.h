/*
 * An interface for local notifications and the single manager that owns one implementation of it.
 * Callers go through the manager, and a permission request passes straight to the implementation,
 * whose future carries the answer.
 */
#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/time/TimeSpan.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class INotification {
public:
    // The manager destroys its implementation through this base type, so the destructor has to be
    // virtual.
    virtual ~INotification() = default;

    virtual Future<bool> RequestPermission() = 0;
    virtual void CancelAllNotification() = 0;
    virtual void SendNotification(const std::string& title, const std::string& text, TimeSpan delay) = 0;
    virtual void SendRepeatNotification(const std::string& title, const std::string& text, TimeSpan repeatInterval) = 0;
};

/// Schedules the reminders of an absence, once, and cancels them when the player is back.
class ZuNotificationManager {
public:
    struct Reminder {
        std::string title;
        std::string text;
        TimeSpan delay;
    };

    static ZuNotificationManager& instance();

    void ScheduleOfflineNotification(const std::vector<Reminder>& reminders);
    /// One reminder, a minute ahead.
    void ScehduleDebugOfflineNotification();
    void CancelAllNotifications();
    Future<bool> RequestPermission() { return service->RequestPermission(); }

private:
    // Takes over the service, which then lives as long as the manager. RequestPermission uses it
    // without a check, so it must not be null.
    explicit ZuNotificationManager(std::unique_ptr<INotification> service) : service(std::move(service)) {}

    std::unique_ptr<INotification> service;
    bool isScheduledOfflineNoti = false;
};

}  // namespace Kestin::Orvale
