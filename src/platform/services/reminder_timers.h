#pragma once

#include "platform/services/local_notifications.h"

namespace ruvi {

// The desktop's own scheduler, which shows reminders that come due while the game is closed.
class IReminderTimers {
public:
    virtual ~IReminderTimers() = default;
    // Sets a timer that shows `notification` at its fire time; `id` is the schedule's own.
    virtual void Schedule(int id, const LocalNotification& notification) = 0;
    // Removes every timer the game set.
    virtual void CancelAll() = 0;
};

}  // namespace ruvi
