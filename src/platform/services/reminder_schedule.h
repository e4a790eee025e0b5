#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/local_notifications.h"

namespace ruvi {

// One scheduled notification as the schedule file keeps it.
struct ScheduledReminder {
    int id = 0;
    std::string channel;
    LocalNotification notification;
    // Already shown while the game was running.
    bool shown = false;
    bool operator==(const ScheduledReminder& other) const;
};

// The schedule file, "reminders.json" in the data folder:
//   { "channels": [ {"id", "name", "description", "importance", ...} ],
//     "reminders": [ {"id": 1, "channel": "...", "title": "...", "text": "...", "smallIcon": "icon_0",
//                     "largeIcon": "icon_1", "fireTime": "2026-12-24T23:00:00.000000Z", "shown": false} ] }
struct ReminderSchedule {
    static constexpr const char* FILE_NAME = "reminders.json";

    std::vector<NotificationChannel> channels;
    std::vector<ScheduledReminder> reminders;
};

nlohmann::json ScheduleToJson(const ReminderSchedule& schedule);

// What a schedule file held: the entries that could be read, and one message per fault naming
// `fileName`, the JSON path and the rule.
struct ReminderScheduleRead {
    ReminderSchedule schedule;
    std::vector<std::string> problems;
};
ReminderScheduleRead ScheduleFromJson(const nlohmann::json& object, const std::string& fileName);

}  // namespace ruvi
