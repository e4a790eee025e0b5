/*
 * Polls the reminder schedule once per check interval and puts what has come due on the scene's
 * notice board, then marks each reminder shown so that it is posted once.
 */
#include "services/reminder_notices.h"

#include <cassert>

#include "platform/core/scene.h"
#include "platform/services/file_notification_schedule.h"
#include "platform/ui/notice_sink.h"

namespace ruvi {

void ReminderNotices::Update(float /*dt*/) {
    assert(schedule && clock && "the reminder notices need the schedule and the clock");
    sinceCheck_ += GetScene().Time().unscaledDeltaTime;
    if (sinceCheck_ < CHECK_INTERVAL) return;
    sinceCheck_ = 0;
    INoticeSink* board = GetScene().FindService<INoticeSink>();
    // Without a board nothing is marked, so a later check can still post it.
    if (board == nullptr) return;
    for (const ScheduledReminder& due : schedule->DueReminders(clock->UtcNow())) {
        const LocalNotification& n = due.notification;
        board->Post(n.text.empty() ? n.title : n.title + ": " + n.text, NOTICE_SECONDS);
        schedule->MarkShown(due.id);
    }
}

}  // namespace ruvi
