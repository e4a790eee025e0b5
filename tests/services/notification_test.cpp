/*
 * Checks the reminders the game schedules at its start and the notice shown when one falls due
 * during play. StartGame stands for one run: it builds the component in a scene of its own, steps
 * some frames and throws everything away but the schedule file. Scheduled then reads that file
 * through new objects, so the tests see what was saved and not what was in memory. The clock, the
 * settings and the random source belong to the fixture and carry over from one run to the next.
 * The last test keeps its scene alive, because there the reminder must come due while the game
 * runs.
 */
#include "services/notification.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/scene.h"
#include "platform/services/file_notification_schedule.h"
#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/stores/store_folder.h"
#include "platform/temp_folder.h"
#include "platform/ui/canvas.h"
#include "services/reminder_notices.h"
#include "ui_kit/notice_board.h"

namespace ruvi {
namespace {

// One start of the game's reminders on the schedule file in `folder`.
class NotificationTest : public ::testing::Test {
protected:
    // Builds the component in a fresh scene and runs `frames` frames.
    void StartGame(std::vector<std::string> phrases, int frames = 2) {
        // The scene, the store and the schedule are local, so returning from here ends the run.
        // Calling it twice in a test is a restart on the same file.
        Scene scene;
        // The random source is the fixture's, so a second start goes on with its sequence instead
        // of repeating it.
        scene.SetService<IRandomSource>(&random);
        StoreFolder store{folder.Path(), clock};
        FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
        scene.CreateObject("Notification", nullptr, [&](GameObject& o) {
            auto& notification = o.AddComponent<Notification>();
            notification.phrases = std::move(phrases);
            notification.notifications = &schedule;
            notification.settings = &settings;
            notification.clock = &clock;
        });
        for (int i = 0; i < frames; ++i) scene.Step(0.1f);
    }
    std::vector<ScheduledReminder> Scheduled() {
        StoreFolder store{folder.Path(), clock};
        FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
        return schedule.Schedule().reminders;
    }
    // A ratio of 3600 seconds makes the unit an hour, and the double keeps fractions: 90 minutes
    // ahead gives 1.5, a time already past gives a negative number.
    double HoursFromNow(const ScheduledReminder& r) const {
        return std::chrono::duration<double, std::ratio<3600>>(r.notification.fireTime - clock.UtcNow()).count();
    }

    test::TempFolder folder;
    ManualClock clock;
    InMemoryRemoteSettings settings;
    SeededRandomSource random{11};
};

// No setting is stored, so the defaults apply: 24 * (i + 1) gives 24, 48 and 72 hours.
TEST_F(NotificationTest, ThreeRemindersOneTwoAndThreeDaysAheadByDefault) {
    StartGame({"Come back!"});
    const auto reminders = Scheduled();
    // An ASSERT and not an EXPECT, since the loop indexes three entries and must not run on a
    // shorter list.
    ASSERT_EQ(reminders.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(HoursFromNow(reminders[static_cast<size_t>(i)]), 24.0 * (i + 1));
        EXPECT_EQ(reminders[static_cast<size_t>(i)].notification.title, "Ruvi Re Zure");
        EXPECT_EQ(reminders[static_cast<size_t>(i)].notification.text, "Come back!");
        EXPECT_EQ(reminders[static_cast<size_t>(i)].notification.smallIcon, "icon_0");
        EXPECT_EQ(reminders[static_cast<size_t>(i)].notification.largeIcon, "icon_1");
        EXPECT_EQ(reminders[static_cast<size_t>(i)].channel, Notification::ChannelId(""));
    }
}

TEST_F(NotificationTest, TheRemoteSettingsSetTheDelays) {
    // The values are hours, and the number in the key picks the reminder: 2, 24 and 48 replace the
    // defaults of 24, 48 and 72.
    settings.Set("NotificationTime1", 2);
    settings.Set("NotificationTime2", 24);
    settings.Set("NotificationTime3", 48);
    StartGame({"a"});
    const auto reminders = Scheduled();
    ASSERT_EQ(reminders.size(), 3u);
    EXPECT_DOUBLE_EQ(HoursFromNow(reminders[0]), 2);
    EXPECT_DOUBLE_EQ(HoursFromNow(reminders[1]), 24);
    EXPECT_DOUBLE_EQ(HoursFromNow(reminders[2]), 48);
}

TEST_F(NotificationTest, ASecondStartReplacesTheRemindersCountedFromItself) {
    StartGame({"a"});
    clock.Advance(std::chrono::minutes(40));
    // Had the first run's reminders stayed, the nearest would now be 23 hours 20 minutes ahead; 24
    // shows that the count began again. Five frames instead of two also show that further frames
    // add no reminders.
    StartGame({"a"}, 5);
    const auto reminders = Scheduled();
    ASSERT_EQ(reminders.size(), 3u) << "reminders were duplicated";
    EXPECT_DOUBLE_EQ(HoursFromNow(reminders[0]), 24);
    std::set<int> ids;
    for (const auto& r : reminders) ids.insert(r.id);
    EXPECT_EQ(ids.size(), 3u);
}

// Which phrase is drawn depends on the random source, so the test asks only that it comes from the
// list. The second start replaces those reminders, and with no phrases to draw from it still
// schedules three, with an empty text.
TEST_F(NotificationTest, PhrasesAreDrawnFromTheListAndAnEmptyListLeavesOnlyTheTitle) {
    const std::vector<std::string> phrases{"one", "two", "three", "four"};
    StartGame(phrases);
    for (const auto& r : Scheduled()) {
        EXPECT_NE(std::find(phrases.begin(), phrases.end(), r.notification.text), phrases.end());
    }
    StartGame({});
    const auto reminders = Scheduled();
    ASSERT_EQ(reminders.size(), 3u);
    for (const auto& r : reminders) {
        EXPECT_EQ(r.notification.text, "");
        EXPECT_EQ(r.notification.title, "Ruvi Re Zure");
    }
}

TEST_F(NotificationTest, AReminderDueWhileTheGameRunsIsShownOnceAsANotice) {
    // Only the first delay is set. The other two keep their defaults of 48 and 72 hours, so moving
    // the clock 61 minutes makes one reminder due.
    settings.Set("NotificationTime1", 1);
    Scene scene;
    scene.SetService<IRandomSource>(&random);
    StoreFolder store{folder.Path(), clock};
    FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
    NoticeBoard* board = nullptr;
    scene.CreateObject("Notices", nullptr, [&](GameObject& o) {
        o.AddComponent<Canvas>();
        board = &o.AddComponent<NoticeBoard>();
    });
    scene.CreateObject("Notification", nullptr, [&](GameObject& o) {
        auto& notification = o.AddComponent<Notification>();
        notification.phrases = {"The fish are biting!"};
        notification.notifications = &schedule;
        notification.settings = &settings;
        notification.clock = &clock;
        auto& notices = o.AddComponent<ReminderNotices>();
        notices.schedule = &schedule;
        notices.clock = &clock;
    });
    // Three seconds of frames with the clock standing still: nothing is due, so the board must
    // stay empty.
    for (int i = 0; i < 30; ++i) scene.Step(0.1f);
    EXPECT_TRUE(board->Texts().empty());
    clock.Advance(std::chrono::minutes(61));
    scene.Pause();  // real time still runs the check
    // 1.2 seconds of frames, enough for the check to come round once while the scene is paused.
    for (int i = 0; i < 12; ++i) scene.Step(0.1f);
    EXPECT_EQ(board->Texts(), std::vector<std::string>{"Ruvi Re Zure: The fish are biting!"});
    // Ten more seconds let the notice fade; the reminder is still past its time, so only its shown
    // mark keeps it from coming back.
    for (int i = 0; i < 100; ++i) scene.Step(0.1f);
    EXPECT_TRUE(board->Texts().empty()) << "shown again, or never faded";
    // A new store and schedule read the file again, which shows that the mark was saved for the
    // first reminder and not set on the second.
    StoreFolder again{folder.Path(), clock};
    FileNotificationSchedule reread{again, ReminderSchedule::FILE_NAME};
    ASSERT_EQ(reread.Schedule().reminders.size(), 3u);
    EXPECT_TRUE(reread.Schedule().reminders[0].shown);
    EXPECT_FALSE(reread.Schedule().reminders[1].shown);
}

}  // namespace
}  // namespace ruvi
