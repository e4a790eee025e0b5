/*
 * Schedules the reminders anew at each start. Start launches a routine that registers the channel,
 * drops the earlier notifications, prepares the phrases and sends the new set. Service, settings
 * and clock must be set before Start, while the device facts and the random source are optional.
 */
#include "services/notification.h"

#include <spdlog/spdlog.h>

#include <cassert>
#include <chrono>

#include "localization/localization.h"
#include "platform/core/device_facts.h"
#include "platform/core/scene.h"
#include "platform/services/clock.h"
#include "platform/services/local_notifications.h"
#include "platform/services/random_source.h"
#include "platform/services/remote_settings.h"

namespace ruvi {

std::string Notification::ChannelId(const std::string& packageId) {
    return "channel_id_" + packageId;
}

void Notification::Start() {
    assert(notifications && settings && clock && "the reminders need their service, settings and clock");
    StartRoutine(ScheduleReminders());
}

Routine Notification::ScheduleReminders() {
    const IDeviceFacts* device = GetScene().FindService<IDeviceFacts>();
    NotificationChannel channel;
    channel.id = ChannelId(device != nullptr ? device->PackageId() : "");
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    notifications->RegisterChannel(channel);
    // Without this, reminders left from an earlier run would fire beside the new ones.
    notifications->CancelAllNotifications();
    if (!phraseKeys.empty()) {
        // The translated texts replace the phrases set before instead of joining them.
        phrases.clear();
        for (const std::string& key : phraseKeys) phrases.push_back(Localization::GetString(key));
    }
    if (phrases.empty()) spdlog::warn("no reminder phrases: the reminders carry only their title");
    IRandomSource* random = GetScene().FindService<IRandomSource>();
    // Read once, so all reminders count from the same moment.
    const UtcTime now = clock->UtcNow();
    for (int i = 1; i <= REMINDERS; ++i) {
        // For i = 2 this reads "NotificationTime2" and falls back to 48 hours.
        const int hours = settings->GetInt("NotificationTime" + std::to_string(i), 24 * i);
        LocalNotification reminder;
        reminder.title = titleString;
        if (!phrases.empty()) {
            // Each pick is independent, so a phrase can repeat; without a random source every
            // reminder carries the first one.
            const int pick = random != nullptr ? random->Range(0, static_cast<int>(phrases.size())) : 0;
            reminder.text = phrases[static_cast<size_t>(pick)];
        }
        reminder.smallIcon = SMALL_ICON;
        reminder.largeIcon = LARGE_ICON;
        reminder.fireTime = now + std::chrono::hours(hours);
        notifications->SendNotification(reminder, channel.id);
    }
    // The await makes this function a coroutine, as its return type needs; the work is already
    // done by then.
    co_await WaitFrame{};
}

}  // namespace ruvi
