#pragma once

#include "platform/core/component.h"

namespace ruvi {

class FileNotificationSchedule;
class IClock;

// Shows a reminder that comes due while the game is running as a notice on the scene's notice
// board (once: it is then marked shown in the schedule). Checks every CHECK_INTERVAL seconds of
// real time, so a paused game still sees its reminders.
class ReminderNotices : public Component {
public:
    static constexpr float CHECK_INTERVAL = 1;
    static constexpr float NOTICE_SECONDS = 6;

    // Not owned; set before the first frame.
    FileNotificationSchedule* schedule = nullptr;
    const IClock* clock = nullptr;

protected:
    void Update(float dt) override;

private:
    float sinceCheck_ = CHECK_INTERVAL;
};

}  // namespace ruvi
