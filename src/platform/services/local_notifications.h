#pragma once

#include <string>

#include "platform/services/clock.h"

namespace ruvi {

// A channel the device groups the game's notifications under, with how loudly they may appear.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
};

// One notification to be shown at `fireTime`.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    UtcTime fireTime;
};

// The device's local notification service: notifications the game schedules are shown at their
// time, also when the game is not running.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Cancels every notification the game scheduled and that has not been shown.
    virtual void CancelAllNotifications() = 0;
    // Schedules `notification` on the registered channel `channelId`; returns its id.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace ruvi
