#include "platform/services/systemd_reminder_timers.h"

namespace ruvi {

// A page cannot start programs, and has no systemd to give timers to: its reminders stay in the
// game's own schedule (the page runs with a data folder, which keeps the timers unused).
int SystemdReminderTimers::Spawn(const std::vector<std::string>&) {
    return -1;
}

}  // namespace ruvi
