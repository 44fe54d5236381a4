#pragma once

#include "zuengine/foundation/core/Relay.h"
#include "zuengine/foundation/time/DateTime.h"

#include <array>
#include <optional>
#include <string>

namespace Platform {

/// Its notifications make no light or vibration, set no badge and respect do-not-disturb.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id, name, description;
    Importance importance = Importance::Default;
    bool privateOnLockScreen = true;
};

struct Notification {
    std::string title, text;
    ZuEngine::DateTime fireTime;
    std::optional<ZuEngine::TimeSpan> repeatInterval;
    std::string smallIcon, largeIcon;
    std::optional<std::array<float, 4>> accentColor;
};

/// The system's facility for reminding the player at a later time.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void send(Notification notification, const std::string& channelId) = 0;
    virtual void cancelAll() = 0;

    /// With the id of a notification that has fallen due.
    virtual ZuEngine::Relay<int, Notification>& onReceived() = 0;
};

}  // namespace Platform
