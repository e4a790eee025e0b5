/*
 * Keeps the reminder schedule in memory and copies its changes to a JSON file and, where reminders
 * are added or cancelled, to the optional timers. Schedule reads the file on first use; the
 * changing methods call it first, because writing before loading would replace the stored entries
 * with an almost empty schedule. Memory is changed first, then the file, then the timers.
 */
#include "platform/services/file_notification_schedule.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>

namespace ruvi {

FileNotificationSchedule::FileNotificationSchedule(StoreFolder& folder, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName)) {}

const ReminderSchedule& FileNotificationSchedule::Schedule() {
    if (!loaded_) {
        // Set before the read, so a failed read is reported once and not repeated; later changes
        // build on the empty schedule.
        loaded_ = true;
        nlohmann::json object = nlohmann::json::object();
        try {
            object = folder_.Object(fileName_);
        } catch (const std::exception& e) {
            spdlog::error("reminders in '{}' cannot be read: {}; the schedule starts empty", Path().string(),
                          e.what());
        }
        ReminderScheduleRead read = ScheduleFromJson(object, Path().string());
        for (const std::string& problem : read.problems) spdlog::warn("{}; the entry is dropped", problem);
        schedule_ = std::move(read.schedule);
    }
    return schedule_;
}

void FileNotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    Schedule();
    auto& channels = schedule_.channels;
    const auto same = std::find_if(channels.begin(), channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == channel.id; });
    // A known id is overwritten in place, so registering a channel again at each start adds no
    // duplicate.
    if (same != channels.end()) {
        *same = channel;
    } else {
        channels.push_back(channel);
    }
    Write();
}

void FileNotificationSchedule::CancelAllNotifications() {
    Schedule();
    // Shown ones are history, not scheduled: the device's service forgets them too.
    schedule_.reminders.clear();
    Write();
    if (timers_ != nullptr) timers_->CancelAll();
}

int FileNotificationSchedule::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    Schedule();
    // One above the highest id in the list, shown reminders included: ids 2 and 5 give 6, an empty
    // list gives 1. Numbering therefore starts again at 1 after CancelAllNotifications.
    int id = 1;
    for (const ScheduledReminder& r : schedule_.reminders) id = std::max(id, r.id + 1);
    schedule_.reminders.push_back({id, channelId, notification, false});
    Write();
    if (timers_ != nullptr) timers_->Schedule(id, notification);
    return id;
}

std::vector<ScheduledReminder> FileNotificationSchedule::DueReminders(UtcTime now) {
    std::vector<ScheduledReminder> due;
    for (const ScheduledReminder& r : Schedule().reminders) {
        // A reminder whose time equals `now` is already due. Copies are collected, so the caller
        // may call MarkShown while walking the result.
        if (!r.shown && r.notification.fireTime <= now) due.push_back(r);
    }
    // Stable, so reminders with the same time keep the order they were scheduled in.
    std::stable_sort(due.begin(), due.end(), [](const ScheduledReminder& a, const ScheduledReminder& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return due;
}

void FileNotificationSchedule::MarkShown(int id) {
    Schedule();
    for (ScheduledReminder& r : schedule_.reminders) {
        // An unknown or already shown id changes nothing and causes no write.
        if (r.id == id && !r.shown) {
            r.shown = true;
            Write();
            return;
        }
    }
}

void FileNotificationSchedule::Write() {
    try {
        folder_.Write(fileName_, ScheduleToJson(schedule_));
    } catch (const std::exception& e) {
        // The reminders still work for this run; the file catches up at the next change.
        spdlog::error("reminders not saved to '{}': {}", Path().string(), e.what());
    }
}

}  // namespace ruvi
