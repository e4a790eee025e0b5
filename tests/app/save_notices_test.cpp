// The player hears of saving trouble in the game itself: a damaged file set aside at start, and
// progress that stops reaching the disk and later reaches it again, each said once.
#include "app/save_notices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "localization/localization.h"
#include "platform/log_capture.h"
#include "screens/session_fixture.h"
#include "ui_kit/notice_board.h"

namespace ruvi::test {
namespace {

class SaveNoticesTest : public SessionFixture {
protected:
    int Shown(const std::string& fragment) {
        const auto texts = NoticeBoard::Find(GetScene())->Texts();
        return static_cast<int>(std::count_if(
            texts.begin(), texts.end(), [&](const std::string& t) { return t.find(fragment) != std::string::npos; }));
    }
};

TEST_F(SaveNoticesTest, ADamagedFileSetAsideAtStartIsShown) {
    data.Write("upgrades.json", R"({"upgrades": [1e400]})");
    Start();
    Step(3);
    EXPECT_EQ(Shown("upgrades.json.corrupt-"), 1);
    EXPECT_EQ(Shown(Localization::GetString("saveKeptAsideNotice").substr(0, 20)), 1);
}

TEST_F(SaveNoticesTest, SavingThatStopsIsSaidOnceAndItsReturnToo) {
    Start();
    Step(3);
    LogCapture log;
    // A folder where the preferences belong makes every later write of them fail.
    std::filesystem::remove(data / "prefs.json");
    std::filesystem::create_directory(data / "prefs.json");
    // Writes are paced: each change is on disk (or found failing) within a second, told a frame later.
    const double paced = std::chrono::duration<double>(GameSession::SAVE_PACING).count() + 0.1;
    State().RewardMainResource(5);
    StepSeconds(paced);
    State().RewardMainResource(5);
    StepSeconds(paced);
    EXPECT_EQ(Shown("Progress cannot be saved: Is a directory"), 1);
    EXPECT_EQ(log.Count("progress cannot be saved"), 1) << log.Text();
    EXPECT_EQ(State().mainResource, 10) << "the game goes on with what it has";

    std::filesystem::remove(data / "prefs.json");
    State().RewardMainResource(5);
    StepSeconds(paced);
    EXPECT_EQ(Shown(Localization::GetString("saveRestoredNotice")), 1);
    Restart();
    Step(3);
    EXPECT_EQ(State().mainResource, 15);
}

}  // namespace
}  // namespace ruvi::test
