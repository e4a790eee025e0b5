// A reminder's road to the desktop: the game schedules it, the desktop's timer (here a stand-in
// for systemd that reads the unit files as systemd does) runs its command when it is due, and the
// notification server (dbusmock on a private session bus) receives it in the player's language.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/run_ruvi.h"
#include "app/stand_in_notification_server.h"
#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/services/file_notification_schedule.h"
#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/services/system_clock.h"
#include "platform/services/systemd_exec_line.h"
#include "platform/services/systemd_reminder_timers.h"
#include "platform/services/utc_time.h"
#include "platform/temp_folder.h"
#include "services/notification.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DesktopReminders, AReminderDueInTwoSecondsReachesTheNotificationServerInThePlayersLanguage) {
    test::TempFolder folder;
    test::StandInNotificationServer server(folder / "notifications.log");
    if (!server.Ok()) GTEST_SKIP() << "no dbus-daemon or python3-dbusmock here (scripts/setup-deps installs them)";
    Localization::Load(ReadAll(fs::path(RUVI_SOURCE_DIR) / "assets/localization.json"), "localization.json");
    ASSERT_TRUE(Localization::SetLang("ru-RU"));

    // The game's clock stands a day back, so its first reminder, a day ahead, is due in 2 s.
    ManualClock clock;
    clock.Set(SharedSystemClock().UtcNow() - std::chrono::hours(24) + std::chrono::seconds(2));
    std::mutex enabledMutex;
    std::vector<std::string> enabled;
    const fs::path units = folder / "units";
    {
        SystemdReminderTimers timers(units, {"ruvi", "notify"}, [&](const std::vector<std::string>& argv) {
            std::lock_guard<std::mutex> lock(enabledMutex);
            if (argv.size() == 5 && argv[2] == "enable") enabled.push_back(argv[4]);
            return 0;
        });
        StoreFolder store{folder / "save", clock};
        fs::create_directories(folder / "save");
        FileNotificationSchedule schedule{store, ReminderSchedule::FILE_NAME};
        schedule.SetTimers(&timers);
        InMemoryRemoteSettings settings;
        SeededRandomSource random{5};
        Scene scene;
        scene.SetService<IRandomSource>(&random);
        scene.CreateObject("Notification", nullptr, [&](GameObject& o) {
            auto& notification = o.AddComponent<Notification>();
            notification.phraseKeys = {"reminderPhrase1", "reminderPhrase2", "reminderPhrase3"};
            notification.notifications = &schedule;
            notification.settings = &settings;
            notification.clock = &clock;
        });
        scene.Step(0.1f);
        scene.Step(0.1f);
        store.SaveNow();
    }
    ASSERT_EQ(enabled.size(), 3u);

    // The stand-in for systemd: the first timer's calendar time, then its service's command.
    const std::string timer = ReadAll(units / enabled.front());
    const std::string calendar = test::UnitValue(timer, "OnCalendar");
    ASSERT_EQ(calendar.size(), 23u) << timer;
    const UtcTime due = ParseUtcTime(calendar.substr(0, 10) + "T" + calendar.substr(11, 8) + "Z");
    const auto wait = due - SharedSystemClock().UtcNow();
    EXPECT_LE(wait, std::chrono::seconds(3));
    if (wait > wait.zero()) std::this_thread::sleep_for(wait);
    const std::string service = enabled.front().substr(0, enabled.front().size() - 6) + ".service";
    const auto command = test::ReadSystemdExecLine(test::UnitValue(ReadAll(units / service), "ExecStart"));
    ASSERT_TRUE(command.has_value());
    ASSERT_GE(command->size(), 2u);
    const std::vector<std::string> args(command->begin() + 1, command->end());
    const test::RunResult run = test::RunRuvi(args);
    EXPECT_EQ(run.code, 0) << run.err;

    const std::string log = server.Log();
    bool russian = false;
    for (const char* key : {"reminderPhrase1", "reminderPhrase2", "reminderPhrase3"}) {
        russian |= log.find("\"" + Localization::GetString(key) + "\"") != std::string::npos;
    }
    EXPECT_TRUE(russian) << log;
    EXPECT_NE(log.find("Notify \"Ruvi Re Zure\" 0 \"com.ruvi.rezure\""), std::string::npos) << log;
    Localization::Reset();
}

}  // namespace
}  // namespace ruvi
