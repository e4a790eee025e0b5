/*
 * Checks that a notification schedule is kept in a file as it changes and is rebuilt from that
 * file. Most tests send reminders through a FileNotificationSchedule on a temporary folder, and
 * some then open a second store on the same folder to see what was really saved. The manual clock
 * sets both the fire times and the moment at which reminders count as due. The last two tests feed
 * in faulty entries and a broken file, which must cost no more than the faulty part.
 */
#include "platform/services/file_notification_schedule.h"

#include <gtest/gtest.h>

#include "platform/services/manual_clock.h"
#include "platform/services/utc_time.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

class FileNotificationScheduleTest : public ::testing::Test {
protected:
    // The fire time counts from the clock's present reading, so a test that advances the clock
    // must send its reminders first if they are to fall due.
    LocalNotification At(int hours, const std::string& text) {
        LocalNotification n;
        n.title = "Ruvi Re Zure";
        n.text = text;
        n.smallIcon = "icon_0";
        n.largeIcon = "icon_1";
        n.fireTime = clock.UtcNow() + std::chrono::hours(hours);
        return n;
    }
    std::filesystem::path File() const { return folder / ReminderSchedule::FILE_NAME; }

    test::TempFolder folder;
    ManualClock clock;
};

TEST_F(FileNotificationScheduleTest, TheScheduleIsOnDiskAfterEveryChangeAndReadsBackTheSame) {
    StoreFolder store{folder.Path(), clock};
    FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
    NotificationChannel channel;
    channel.id = "channel_id_org.example";
    schedule.RegisterChannel(channel);
    schedule.SendNotification(At(24, "one"), channel.id);
    schedule.SendNotification(At(48, "two"), channel.id);
    // The second store shares no object with the first except the clock, so what it shows came
    // from the disk.
    StoreFolder again{folder.Path(), clock};
    FileNotificationSchedule reread{again, ReminderSchedule::FILE_NAME};
    EXPECT_EQ(reread.Schedule().reminders, schedule.Schedule().reminders);
    ASSERT_EQ(reread.Schedule().reminders.size(), 2u);
    EXPECT_EQ(reread.Schedule().reminders[1].notification.text, "two");
    EXPECT_EQ(reread.Schedule().channels.at(0).id, channel.id);
    // The clock starts at 2020-01-01 00:00, so the reminder sent 24 hours ahead is written as
    // midnight on 2 January.
    const std::string text = folder.Read(ReminderSchedule::FILE_NAME);
    EXPECT_NE(text.find("\"fireTime\": \"2020-01-02T00:00:00.000000Z\""), std::string::npos) << text;
}

TEST_F(FileNotificationScheduleTest, CancellingEmptiesTheScheduleAndIdsGoOn) {
    StoreFolder store{folder.Path(), clock};
    FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
    schedule.SendNotification(At(1, "a"), "c");
    schedule.CancelAllNotifications();
    EXPECT_TRUE(schedule.Schedule().reminders.empty());
    // Ids start at 0, so "a" had 0. Cancelling does not set the count back, and "b" gets 1 though
    // the schedule was empty.
    EXPECT_EQ(schedule.SendNotification(At(1, "b"), "c"), 1);
}

TEST_F(FileNotificationScheduleTest, AReminderIsDueOnceItsTimeHasComeAndUntilItIsShown) {
    StoreFolder store{folder.Path(), clock};
    FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
    // The later reminder is sent first, so that the order checked below can only come from the
    // fire times and not from the order of sending or the ids.
    const int late = schedule.SendNotification(At(2, "late"), "c");
    const int early = schedule.SendNotification(At(1, "early"), "c");
    EXPECT_TRUE(schedule.DueReminders(clock.UtcNow()).empty());
    clock.Advance(std::chrono::hours(3));
    const auto due = schedule.DueReminders(clock.UtcNow());
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].id, early);
    EXPECT_EQ(due[1].id, late);
    schedule.MarkShown(early);
    ASSERT_EQ(schedule.DueReminders(clock.UtcNow()).size(), 1u);
    StoreFolder again{folder.Path(), clock};
    FileNotificationSchedule reread{again, ReminderSchedule::FILE_NAME};
    // One reminder, not two: the mark on the early one must survive the reload, or it would be
    // shown again.
    EXPECT_EQ(reread.DueReminders(clock.UtcNow()).size(), 1u) << "the shown mark was not saved";
}

TEST_F(FileNotificationScheduleTest, FaultyEntriesAreNamedAndDroppedAndTheRestIsKept) {
    struct Case {
        const char* reminders;
        const char* place;
        const char* rule;
    };
    // The good entry stands at index 0, which is why the places expected for the faulty one all
    // begin with /reminders/1.
    const std::string good =
        R"({"id": 1, "channel": "c", "title": "t", "text": "x", "smallIcon": "icon_0", "largeIcon": "icon_1",
            "fireTime": "2020-01-01T10:00:00Z", "shown": false})";
    for (const Case& c : {
             Case{R"({"id": "2"})", "/reminders/1/id", "an integer"},
             Case{R"({"id": 2, "channel": "c", "title": "t", "text": "x", "smallIcon": "i", "largeIcon": "i",
                      "fireTime": "tomorrow", "shown": false})",
                  "/reminders/1/fireTime", "tomorrow"},
             Case{R"(7)", "/reminders/1", "an object"},
         }) {
        const std::string text = R"({"reminders": [)" + good + ", " + c.reminders + "]}";
        const ReminderScheduleRead read = ScheduleFromJson(nlohmann::json::parse(text), "reminders.json");
        ASSERT_FALSE(read.problems.empty()) << text;
        // Only the first problem is compared, as an entry may have several: the one with the text
        // id lacks all its other keys too.
        EXPECT_NE(read.problems[0].find(std::string("reminders.json: ") + c.place), std::string::npos)
            << read.problems[0];
        EXPECT_NE(read.problems[0].find(c.rule), std::string::npos) << read.problems[0];
        ASSERT_EQ(read.schedule.reminders.size(), 1u);
        EXPECT_EQ(read.schedule.reminders[0].notification.fireTime, ParseUtcTime("2020-01-01T10:00:00Z"));
    }
}

TEST_F(FileNotificationScheduleTest, ABrokenFileIsKeptAsideAndTheScheduleStartsEmpty) {
    folder.Write(ReminderSchedule::FILE_NAME, "{\"reminders\": [");
    StoreFolder store{folder.Path(), clock};
    FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
    EXPECT_TRUE(schedule.Schedule().reminders.empty());
    // Sending writes a new file under the same name, so the broken text has to live on under
    // another one.
    schedule.SendNotification(At(1, "a"), "c");
    bool keptAside = false;
    for (const std::string& name : folder.Names()) keptAside |= name.starts_with("reminders.json.corrupt-");
    EXPECT_TRUE(keptAside);
}

}  // namespace
}  // namespace ruvi
