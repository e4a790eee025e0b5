/*
 * Tests the listing of scheduled reminders at two levels. The first two tests call ListReminders
 * directly with a manual clock, so that times and texts can be compared to the letter; the last
 * goes through RunCommandLine, letting real starts of the game write the schedule that the
 * reminders command then reads.
 */
#include "app/reminders_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "platform/services/file_notification_schedule.h"
#include "platform/scoped_env.h"
#include "platform/services/manual_clock.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

// Returns the printed text and hands the exit code back only when the caller passes a place for
// it.
std::string List(const test::TempFolder& folder, UtcTime now, int* code = nullptr) {
    std::ostringstream out;
    const int exit = ListReminders(folder.Path(), now, out);
    if (code != nullptr) *code = exit;
    return out.str();
}

TEST(RemindersCommandTest, ListsTheScheduleEarliestFirstWithLocalTimesAndTexts) {
    // The sign in a POSIX TZ value counts westward, so -3 means east of Greenwich.
    const test::ScopedEnv moscow("TZ", "MSK-3");  // three hours ahead of UTC, no tz database needed
    test::TempFolder folder;
    ManualClock clock;
    {
        // The schedule and its store live in an inner scope, so both are gone before List reads
        // the same folder.
        StoreFolder store{folder.Path(), clock};
        FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
        LocalNotification later{"Ruvi Re Zure", "The fish are biting!", "icon_0", "icon_1",
                                clock.UtcNow() + std::chrono::hours(48)};
        // The earlier reminder is sent second. It gets number 2 yet must be listed first, which
        // tells sorting by time from sorting by number.
        LocalNotification sooner = later;
        sooner.text = "";
        sooner.fireTime = clock.UtcNow() + std::chrono::minutes(90);
        schedule.SendNotification(later, "c");
        schedule.SendNotification(sooner, "c");
    }
    int code = -1;
    const std::string out = List(folder, clock.UtcNow(), &code);
    EXPECT_EQ(code, 0);
    // The clock starts at 2020-01-01 00:00 UTC: 90 minutes later is 01:30 UTC, shown as 04:30 MSK,
    // and 48 hours later is midnight UTC, shown as 03:00.
    EXPECT_EQ(out, "2 reminders in " + (folder / "reminders.json").string() +
                       " (local times):\n"
                       "  #2  2020-01-01 04:30 MSK  in 1 h 30 min\n"
                       "      Ruvi Re Zure: (no text)\n"
                       "  #1  2020-01-03 03:00 MSK  in 48 h 0 min\n"
                       "      Ruvi Re Zure: The fish are biting!\n");
}

TEST(RemindersCommandTest, NoFileIsNoScheduleAndABrokenOneIsNamed) {
    test::TempFolder folder;
    ManualClock clock;
    int code = -1;
    EXPECT_NE(List(folder, clock.UtcNow(), &code).find("no reminders scheduled"), std::string::npos);
    EXPECT_EQ(code, 0);
    // The entry has an id and nothing else, so the report must give the file, the position in the
    // array and the missing key.
    folder.Write("reminders.json", R"({"reminders": [{"id": 1}]})");
    const std::string out = List(folder, clock.UtcNow(), &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("reminders.json: /reminders/0/channel: missing"), std::string::npos) << out;
}

TEST(RemindersCommandTest, EveryStartOfTheGameLeavesExactlyThreeReminders) {
    test::TempFolder folder;
    const std::string dataDir = folder.Path().string();
    // Two starts are needed: if the second added its reminders to those of the first, the listing
    // would count six.
    for (int start = 0; start < 2; ++start) {
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunCommandLine({"--headless", "--seconds", "0.5", "--data-dir", dataDir}, out, err), 0) << err.str();
    }
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCommandLine({"reminders", "--data-dir", dataDir}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("3 reminders in"), std::string::npos) << out.str();
    // The listing runs a moment after the start, so a reminder due a full day from it has already
    // dropped below 24 hours.
    EXPECT_NE(out.str().find("in 23 h 59 min"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace ruvi
