#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/local_notifications.h"
#include "platform/services/reminder_schedule.h"
#include "platform/services/reminder_timers.h"
#include "platform/stores/store_folder.h"

namespace ruvi {

class IClock;

// The local notification service of the desktop: the schedule is "reminders.json" in the data
// folder (UTC times and texts, readable by a person and by `ruvi reminders`), rewritten
// atomically after every change. The desktop has no system tray of ours, so a reminder is seen
// when it comes due while the game runs (DueReminders / MarkShown), and, given the desktop's own
// timers, also while the game is closed; the file stays the record. A broken file is kept aside
// by the store folder and the schedule starts empty.
class FileNotificationSchedule final : public ILocalNotifications {
public:
    // The schedule is the file `fileName` of the data folder `folder`, which must outlive it.
    FileNotificationSchedule(StoreFolder& folder, std::string fileName);

    // Every change is also made on `timers` (which must outlive the schedule); null for none.
    void SetTimers(IReminderTimers* timers) { timers_ = timers; }

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAllNotifications() override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;

    // Reminders whose time has come by `now` and that were not shown yet, earliest first.
    std::vector<ScheduledReminder> DueReminders(UtcTime now);
    void MarkShown(int id);

    const ReminderSchedule& Schedule();
    std::filesystem::path Path() const { return folder_.Path() / fileName_; }

private:
    void Write();

    StoreFolder& folder_;
    std::string fileName_;
    IReminderTimers* timers_ = nullptr;
    bool loaded_ = false;
    ReminderSchedule schedule_;
};

}  // namespace ruvi
