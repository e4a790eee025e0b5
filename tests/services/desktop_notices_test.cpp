#include "services/desktop_notices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/stand_in_notification_server.h"
#include "hud/chest_system.h"
#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/services/desktop_notifier.h"
#include "platform/temp_folder.h"
#include "state/test_world.h"

namespace ruvi::test {
namespace {

// What reached the desktop, in the order it came (sent from the notices' own thread).
class RecordingNotifier final : public IDesktopNotifier {
public:
    // Reports success each time and leaves the error text alone. The lock is needed because the
    // test's thread may read the list while a notice arrives.
    bool Notify(const DesktopNotice& notice, std::string& /*error*/) override {
        std::lock_guard<std::mutex> lock(mutex_);
        texts_.push_back(notice.text);
        return true;
    }
    // Returns a copy made under the lock, so the caller's list stays as it is if more notices
    // come.
    std::vector<std::string> Texts() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return texts_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
};

// The language is process-wide state, so a test that loads it must end with Localization::Reset().
// ASSERT_TRUE works here because the function returns void.
void LoadLanguage(const char* lang) {
    std::ifstream in(std::filesystem::path(RUVI_SOURCE_DIR) / "assets/localization.json");
    std::ostringstream text;
    text << in.rdbuf();
    Localization::Load(text.str(), "localization.json");
    ASSERT_TRUE(Localization::SetLang(lang));
}

// The game's notices on a rule world: chests held on the boat and the fishnet, with the window
// minimised or not as each step says.
class DesktopNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadLanguage("ru-RU");
        Build(recorder);
    }
    void TearDown() override {
        // The scene goes first, so no notice is still on its way when the texts are reset. After
        // Sent() it is already null and this does nothing.
        scene.reset();
        Localization::Reset();
    }
    void Build(IDesktopNotifier& notifier) {
        scene = std::make_unique<Scene>();
        scene->CreateObject("DesktopNotices", nullptr, [&](GameObject& o) {
            auto& notices = o.AddComponent<DesktopNotices>();
            notices.playerState = &world.state;
            notices.notifier = &notifier;
        });
        // One frame with the window in sight, before the test changes anything.
        Frame();
    }
    void Frame() { scene->Step(0.1f); }
    void Minimise(bool minimised) {
        scene->GetInput().SetMinimised(minimised);
        Frame();
    }
    // The frame at the end lets the component see the chest still counting, so its opening later
    // is a change and not the state it started from.
    void HoldChest(float seconds) {
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = &world.config->chests[1].chestConfig;
        chest->time = seconds;
        world.state.AddChest(chest, false);
        Frame();
    }
    void PassTime(float seconds) {
        // Moves the chest clocks in the state directly, so 30 seconds pass without 30 seconds of
        // frames; the single frame after it lets the component notice the result.
        world.state.RunChestClocks(seconds);
        Frame();
    }
    // The notices sent, once every one that was started has arrived.
    std::vector<std::string> Sent() {
        // Leaves no scene behind, so this has to be the last step of a test: Frame() and its
        // callers would go through a null pointer.
        scene.reset();  // waits for a notice still on its way
        return recorder.Texts();
    }

    // The scene is declared last and so destroyed first, while the world and the recorder its
    // components point to are still there.
    TestWorld world;
    RecordingNotifier recorder;
    std::unique_ptr<Scene> scene;
};

TEST_F(DesktopNoticesTest, AChestThatOpensForFreeWhileMinimisedIsToldOnceInThePlayersLanguage) {
    HoldChest(30);
    HoldChest(60);
    Minimise(true);
    // The first chest reaches zero and the second has 30 seconds left, which the next call uses
    // up. Two openings, one notice.
    PassTime(30);
    PassTime(30);  // the second chest: still the same absence
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent, std::vector<std::string>{Localization::GetString("desktopChestFree")});
    // The comparison above looks the text up the same way the game does and would hold in any
    // language; this checks that the Russian text was really loaded.
    EXPECT_NE(sent[0].find("Сундук"), std::string::npos) << sent[0];
}

TEST_F(DesktopNoticesTest, WhatHappensInFrontOfThePlayerOrWasAlreadyThereIsNotTold) {
    HoldChest(30);
    PassTime(30);  // seen in the window
    world.state.netMax = 5;
    world.state.netValue = 5;
    Frame();
    Minimise(true);  // full and free before the window went away
    Frame();
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(DesktopNoticesTest, EachAbsenceGetsItsOwnNoticesForTheChestAndTheFishnet) {
    world.state.netMax = 5;
    world.state.netValue = 1;
    HoldChest(10);
    Minimise(true);
    world.state.netValue = 5;
    PassTime(10);
    Minimise(false);
    // The net has to fall below its maximum so that filling it again is a new event for the second
    // absence.
    world.state.netValue = 0;
    HoldChest(10);
    Minimise(true);
    world.state.netValue = 5;
    PassTime(10);
    const std::string chest = Localization::GetString("desktopChestFree");
    const std::string net = Localization::GetString("desktopFishnetFull");
    EXPECT_EQ(Sent(), (std::vector<std::string>{chest, net, chest, net}));
}

// Here a ChestSystem moves the clocks from the scene's steps, so PassTime is not used.
TEST_F(DesktopNoticesTest, HeldChestsCountDownWhileMinimisedThoughTheGameStands) {
    scene->CreateObject("ChestSystem", nullptr,
                        [&](GameObject& o) { o.AddComponent<ChestSystem>().playerState = &world.state; });
    HoldChest(20);
    const PlayerChestPtr chest = world.state.playerChests.back();
    const float held = chest->time;
    scene->Pause();  // as when the window loses its focus: the game waits for the player
    for (int i = 0; i < 10; ++i) scene->Step(1);
    EXPECT_EQ(chest->time, held) << "a paused game in sight keeps its clocks";
    scene->GetInput().SetMinimised(true);
    // 25 steps of one second against a chest of 20: the clock must stop at exactly 0 and not run
    // on to -5.
    for (int i = 0; i < 25; ++i) scene->Step(1);
    EXPECT_EQ(chest->time, 0) << "minimised, as when closed, the chest's clock runs";
    EXPECT_EQ(Sent(), std::vector<std::string>{Localization::GetString("desktopChestFree")});
}

TEST(DesktopNoticesOnTheBus, AChestFreeWhileMinimisedReachesTheNotificationServer) {
    TempFolder folder;
    StandInNotificationServer server(folder / "notifications.log");
    if (!server.Ok()) GTEST_SKIP() << "no dbus-daemon or python3-dbusmock here (scripts/setup-deps installs them)";
    LoadLanguage("ru-RU");
    TestWorld world;
    SessionBusNotifier notifier("com.ruvi.rezure");
    {
        // The inner block ends the scene, and with it the wait for a notice in flight, before the
        // log is read.
        Scene scene;
        scene.CreateObject("DesktopNotices", nullptr, [&](GameObject& o) {
            auto& notices = o.AddComponent<DesktopNotices>();
            notices.playerState = &world.state;
            notices.notifier = &notifier;
        });
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = &world.config->chests[1].chestConfig;
        chest->time = 5;
        world.state.AddChest(chest, false);
        scene.Step(0.1f);
        scene.GetInput().SetMinimised(true);
        scene.Step(0.1f);
        world.state.RunChestClocks(5);
        scene.Step(0.1f);
    }
    // The quotes make the search match the notice's text as a complete string in the log.
    const std::string expected = "\"" + Localization::GetString("desktopChestFree") + "\"";
    std::string log;
    // Up to 50 tries 100 ms apart, about five seconds at worst; the loop ends as soon as the text
    // appears.
    for (int i = 0; i < 50 && log.find(expected) == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the server writes its log itself
        log = server.Log();
    }
    EXPECT_NE(log.find("Notify \"Ruvi Re Zure\" 0 \"com.ruvi.rezure\""), std::string::npos) << log;
    EXPECT_NE(log.find(expected), std::string::npos) << log;
    Localization::Reset();
}

}  // namespace
}  // namespace ruvi::test
