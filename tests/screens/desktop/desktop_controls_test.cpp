/*
 * Sends keys and window events through the backend's pointer queue and checks what they do to the
 * pause, the sound, the window, the popups and the service sheets. Press is the usual way in: it
 * taps a key and steps until an opening popup would be fully shown. Closing takes further time,
 * which the tests step themselves. Several tests let two causes overlap, such as the player's
 * pause with a lost focus or a running video, and check that ending one leaves the other in force.
 */
#include "screens/desktop/desktop_controls.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "hud/wave_panel.h"
#include "platform/core/scene.h"
#include "platform/core/window_control.h"
#include "platform/services/local_ad_network.h"
#include "platform/stores/preference_store.h"
#include "scene/fish.h"
#include "screens/desktop/key_table.h"
#include "screens/services/social_login_sheet.h"
#include "screens/services/store_sheet.h"
#include "screens/session_fixture.h"
#include "services/ads_analytics_manager.h"
#include "services/scene_pause.h"
#include "services/sound_switch.h"
#include "ui_kit/notice_board.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"

namespace ruvi::test {
namespace {

namespace fs = std::filesystem;

class DesktopControlsTest : public SessionFixture {
protected:
    void SetUp() override {
        Start();
        Step(2);
    }
    // A key pressed and let go, as the headless backend synthesises it, and the popups' animations
    // played out.
    void Press(Key key, bool alt = false) {
        // Session time passes inside this call, so values meant for a comparison under the pause
        // are read after it, not before.
        Backend().Pointer().KeyTap(key, alt);
        Step(2);
        StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    }
    const PopupFrame* Top() { return PopupStack::Find(GetScene())->Top(); }
    // Gives "none" with no popup open, so a test can compare names without checking for null
    // first.
    std::string TopName() { return Top() != nullptr ? Top()->name : "none"; }
    ScenePause& Pause() { return Session().Pause(); }
    SoundSwitch& Sounds() { return Session().Sounds(); }
    IWindowControl& Window() { return GetScene().GetService<IWindowControl>(); }
    bool PauseLayerShown() {
        const GameObject* layer = GetScene().Find("PauseCanvas/Paused");
        // A layer that cannot be found counts as hidden. ActiveInHierarchy also covers a parent
        // that is switched off.
        return layer != nullptr && layer->ActiveInHierarchy();
    }
};

TEST_F(DesktopControlsTest, EveryKeyOfTheTableHasAnAction) {
    for (const KeyCommand& command : KeyCommands()) {
        for (const auto& chord : command.chords) {
            // A command may leave some of its chord slots empty.
            if (!chord) continue;
            EXPECT_EQ(ActionOfKey(chord->key, chord->alt), command.action) << command.shownKeys;
        }
    }
    EXPECT_EQ(ActionOfKey(Key::Enter, false), KeyAction::Confirm);
    EXPECT_EQ(ActionOfKey(Key::Enter, true), KeyAction::Fullscreen);
    // Alt matters only where the table gives the chord a meaning of its own, as with Enter.
    // Elsewhere the key keeps its plain action.
    EXPECT_EQ(ActionOfKey(Key::P, true), KeyAction::Pause) << "Alt does not take a key away";
}

TEST_F(DesktopControlsTest, PAndSpacePauseAndGoOnWithTheLayerShown) {
    for (Key key : {Key::P, Key::Space}) {
        Press(key);
        EXPECT_TRUE(GetScene().IsPaused()) << KeyName(key);
        EXPECT_TRUE(PauseLayerShown()) << KeyName(key);
        // The same key again lifts the pause, so each round leaves the game running for the next.
        Press(key);
        EXPECT_FALSE(GetScene().IsPaused()) << KeyName(key);
        EXPECT_FALSE(PauseLayerShown()) << KeyName(key);
    }
}

TEST_F(DesktopControlsTest, PauseStopsTheClockTheFishAndTheBossCountdownAndResumingGoesOn) {
    PlayerState& state = State();
    state.waveNumber = 3;  // the first level's boss wave
    ASSERT_TRUE(state.GetWave().isBoss);
    // The boss wave is prepared by hand: no boss yet and 30 s on its clock. This has to be in
    // place before OnNextLevel starts the wave from the state.
    state.isBossSpawned = false;
    state.bossTime = 30;
    Session().Waves()->OnNextLevel();
    StepSeconds(4);
    ASSERT_GT(state.bossCurrentTime, 0) << "the boss countdown runs";
    ASSERT_FALSE(Session().Assets().fishSet.items.empty());

    Press(Key::P);
    // Clock, countdown and position are read once the pause holds, and compared exactly: even one
    // frame leaking through would change them.
    const double clock = GetScene().Time().time;
    const float countdown = state.bossCurrentTime;
    const Fish* fish = Session().Assets().fishSet.items.front();
    const Vec3 at = fish->GetTransform().Position();
    StepSeconds(3);
    EXPECT_EQ(GetScene().Time().time, clock);
    EXPECT_EQ(state.bossCurrentTime, countdown);
    EXPECT_EQ(fish->GetTransform().Position(), at);

    Press(Key::P);
    StepSeconds(1);
    // The step of 1 s and the time inside Press both count after the pause, so 0.9 leaves room for
    // rounding and for the frame in which the pause lifts.
    EXPECT_GT(GetScene().Time().time, clock + 0.9);
    EXPECT_LT(state.bossCurrentTime, countdown);
    EXPECT_NE(fish->GetTransform().Position(), at);
}

TEST_F(DesktopControlsTest, LosingFocusOrMinimisingPausesUntilTheWindowIsBack) {
    Backend().Pointer().Focus(false);
    Step(2);
    EXPECT_TRUE(GetScene().IsPaused());
    EXPECT_TRUE(PauseLayerShown());
    EXPECT_EQ(Session().GetEngine().Sound().MusicVolume(), 0.0f) << "the music is hushed meanwhile";
    Backend().Pointer().Focus(true);
    Step(2);
    EXPECT_FALSE(GetScene().IsPaused());
    EXPECT_EQ(Session().GetEngine().Sound().MusicVolume(), 1.0f);

    // Minimising and losing the focus are two separate reasons to pause. The focus comes back
    // first, and the game must wait until the second reason is gone as well.
    Backend().Pointer().Minimise(true).Focus(false);
    Step(2);
    Backend().Pointer().Focus(true);
    Step(2);
    EXPECT_TRUE(GetScene().IsPaused()) << "still minimised";
    Backend().Pointer().Minimise(false);
    Step(2);
    EXPECT_FALSE(GetScene().IsPaused());

    // The player's pause is set first, then the focus goes and returns a frame later. Only the
    // pause caused by the window may end with it.
    Press(Key::P);
    Backend().Pointer().Focus(false).Wait(1).Focus(true);
    Step(3);
    EXPECT_TRUE(GetScene().IsPaused()) << "the window coming back does not lift the player's pause";
}

TEST_F(DesktopControlsTest, TheVideoStandsStillUnderThePauseAndItsEndDoesNotStartTheGame) {
    LocalAdNetwork& network = Session().AdNetwork();
    // Makes a video available at once instead of waiting for the network to load one.
    network.ForceReady();
    AdsAnalyticsManager::instance->ShowRewarded([](bool) {}, "chest");
    Step(2);
    ASSERT_TRUE(network.IsPlaying());
    Press(Key::P);
    // Read under the pause, so the 2 s that follow must not shorten it.
    const float left = network.SecondsLeft();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(network.SecondsLeft(), left) << "the video ran on under the pause";
    Press(Key::P);
    // One second more than was left, so the video is surely over.
    StepSeconds(left + 1);
    EXPECT_FALSE(network.IsPlaying());
    EXPECT_FALSE(GetScene().IsPaused()) << "the game goes on once the video is over";

    network.ForceReady();
    AdsAnalyticsManager::instance->ShowRewarded([](bool) {}, "chest");
    Step(2);
    // Stops 0.05 s before the end, so that the player's pause and the end of the video fall
    // together. The end may lift only the pause that belongs to the video.
    StepSeconds(network.SecondsLeft() - 0.05);
    Press(Key::P);  // the video ends in the frame of the press
    StepSeconds(2);
    EXPECT_TRUE(GetScene().IsPaused()) << "a video ending under the player's pause started the game";
    EXPECT_TRUE(PauseLayerShown());
}

TEST_F(DesktopControlsTest, F11AndAltEnterSwitchFullscreen) {
    Press(Key::F11);
    EXPECT_TRUE(Window().IsFullscreen());
    // Alt+Enter undoes what F11 did, which shows that both chords switch the same state.
    Press(Key::Enter, true);
    EXPECT_FALSE(Window().IsFullscreen());
}

TEST_F(DesktopControlsTest, MMutesAllAndBringsBackWhatWasOn) {
    Press(Key::M);
    EXPECT_FALSE(Sounds().MusicOn());
    EXPECT_FALSE(Sounds().SoundOn());
    // The engine's sound service is checked beside the switch, since a switch that changed only
    // its own flag would silence nothing.
    EXPECT_FALSE(Session().GetEngine().Sound().SoundOn());
    EXPECT_EQ(Session().GetEngine().Sound().MusicVolume(), 0.0f);
    EXPECT_EQ(NoticeBoard::Find(GetScene())->Texts().back(), "Sound off (M to turn it on)");
    Press(Key::M);
    EXPECT_TRUE(Sounds().MusicOn());
    EXPECT_TRUE(Sounds().SoundOn());
    EXPECT_EQ(Session().GetEngine().Sound().MusicVolume(), 1.0f);

    // With the music already off, the first M turns off just the sound, and the second must
    // restore that mix: music off, sound on.
    Sounds().SetMusic(false);  // as the settings screen would
    Press(Key::M);
    Press(Key::M);
    EXPECT_FALSE(Sounds().MusicOn()) << "the player's own music choice comes back";
    EXPECT_TRUE(Sounds().SoundOn());
}

TEST_F(DesktopControlsTest, F12SavesAScreenshotInTheDataFolderAndSaysWhere) {
    Press(Key::F12);
    const fs::path folder = Session().ScreenshotFolder();
    ASSERT_TRUE(fs::is_directory(folder));
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(folder)) shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    // A size well above zero rules out an empty or broken-off file.
    EXPECT_GT(fs::file_size(shots[0]), 10000u);
    const std::string notice = NoticeBoard::Find(GetScene())->Texts().back();
    // The notice is searched for the file name alone, so the way it writes the folder does not
    // matter.
    EXPECT_NE(notice.find(shots[0].filename().string()), std::string::npos) << notice;
    Press(Key::F12);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "a second shot in the same second keeps the first";
}

TEST_F(DesktopControlsTest, F1AndQuestionShowAndHideTheKeyHelp) {
    Press(Key::F1);
    EXPECT_EQ(TopName(), DesktopControls::KEY_HELP);
    // The other key closes what F1 opened, so both act as one toggle.
    Press(Key::Question);
    StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    EXPECT_EQ(TopName(), "none");
    EXPECT_FALSE(Shown(DesktopControls::KEY_HELP));
}

TEST_F(DesktopControlsTest, EscapeClosesTheTopPopupAndWithNoneAsksToQuit) {
    Press(Key::F1);
    Press(Key::Escape);
    StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    EXPECT_EQ(TopName(), "none") << "Escape closed the key help";
    // Enter answers the quit question and must do nothing while that question is not open.
    Press(Key::Enter);
    EXPECT_FALSE(Window().QuitRequested()) << "Enter with no question open does nothing";

    Press(Key::Escape);
    EXPECT_EQ(TopName(), DesktopControls::QUIT_DIALOG);
    Press(Key::Back);
    StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    EXPECT_EQ(TopName(), "none") << "Back cancels the question as Escape does";
    EXPECT_FALSE(Window().QuitRequested());

    Press(Key::Escape);
    // Sent directly, because Press would run many more frames. Here exactly one frame takes the
    // answer, and the next RunFrame must report the end.
    Backend().Pointer().KeyTap(Key::Enter);
    Step(1);
    EXPECT_TRUE(Window().QuitRequested());
    EXPECT_FALSE(Session().GetEngine().RunFrame()) << "the game ends after the frame of the answer";
}

// A service's sheet stands over every popup; Esc answers it first, as its Cancel would, so it never
// stays up over the game after the popup beneath it closed.
TEST_F(DesktopControlsTest, EscapeAnswersAServiceSheetWithCancelBeforeThePopupsBeneath) {
    // The key help is the popup beneath, which has to outlast both sheets.
    Press(Key::F1);
    auto* store = GetScene().Find(StoreSheet::NAME)->GetComponent<StoreSheet>();
    auto* social = GetScene().Find(SocialLoginSheet::NAME)->GetComponent<SocialLoginSheet>();
    // -1 stands for no answer yet, so a callback that never ran is told apart from a cancelled
    // purchase, which gives 0.
    int paid = -1;
    store->Ask(StoreProduct{"pack", 100, 0, NO_CURRENCY}, [&paid](bool confirmed) { paid = confirmed ? 1 : 0; });
    // Starts as LOGGED_IN, so CANCELLED can come only from the sheet's answer.
    SocialLogin::Outcome login = SocialLogin::Outcome::LOGGED_IN;
    social->Ask([&login](SocialLogin answer) { login = answer.outcome; });

    // One key press answers one sheet: the store's goes first and the login sheet stays up until
    // the next press.
    Press(Key::Escape);
    EXPECT_FALSE(store->IsShown());
    EXPECT_EQ(paid, 0) << "the purchase was cancelled";
    EXPECT_TRUE(social->IsShown());
    Press(Key::Back);
    EXPECT_FALSE(social->IsShown());
    EXPECT_EQ(login, SocialLogin::Outcome::CANCELLED);
    EXPECT_EQ(TopName(), DesktopControls::KEY_HELP) << "the popup beneath stays until the next Esc";
    Press(Key::Escape);
    StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    EXPECT_EQ(TopName(), "none");
}

TEST_F(DesktopControlsTest, TheQuitButtonQuitsAndStayCloses) {
    Press(Key::Escape);
    Tap("ScreensCanvas/Quit/Panel/Body/StayButton");
    StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    EXPECT_EQ(TopName(), "none");
    // Staying must leave the question usable: Escape opens it again and its other button then
    // quits.
    Press(Key::Escape);
    Tap("ScreensCanvas/Quit/Panel/Body/QuitButton");
    EXPECT_TRUE(Window().QuitRequested());
}

}  // namespace
}  // namespace ruvi::test
