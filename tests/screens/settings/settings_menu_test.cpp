/*
 * Plays whole sessions around the settings popup and the screens for consent, rating and
 * achievements, and checks each choice where it takes effect: on labels, in the preferences, in
 * the sound output and in the files written by the local ad and analytics services. Begin seeds a
 * save and restarts, then Open or OpenSettingsFromTheBar shows a popup and waits until it has
 * opened before anything is tapped. Checks on the log files compare against a line count noted
 * beforehand, so the place where that count is taken matters. The store link is tested alone,
 * without a session.
 */
#include "screens/settings/settings_menu.h"

#include <gtest/gtest.h>

#include "hud/game_menu.h"
#include "hud/rate_system.h"
#include "localization/localization.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/json_lines_reader.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_event_analytics.h"
#include "platform/stores/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "screens/services/consent_menu.h"
#include "screens/session_fixture.h"
#include "screens/settings/achievement_menu.h"
#include "screens/settings/ankor_menu.h"
#include "screens/settings/rate_menu.h"
#include "services/ads_analytics_manager.h"
#include "services/applovin_ad.h"
#include "state/player_state.h"
#include "ui_kit/notice_board.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"
#include "ui_kit/tab_strip.h"

namespace ruvi::test {
namespace {

const std::string SETTINGS = "ScreensCanvas/Settings/Panel/Body";
const std::string RATE = "ScreensCanvas/Rate/Panel/Body";
const std::string CONSENT = std::string("ConsentCanvas/") + ConsentMenu::NAME + "/Panel/Body";

class SettingsScreens : public SessionFixture {
protected:
    // Set in the constructor, before any Start, so that each session of these tests runs with the
    // flag on.
    SettingsScreens() { ratePrompt = true; }
    // A player with the anchor button, on level index `level`, rate prompts as `rate_*` say.
    void Begin(int level = 0, bool prompted = true) {
        Start(lang_);
        Step(2);
        State().questsSolved = State().questsClaimed = 8;
        State().SaveQuests();
        State().levelNumber = level;
        State().SaveProgress();
        // Both keys get the same value. The default stores 1, which keeps the rate prompts from
        // covering the screen under test; Begin(1, false) stores 0 and leaves both prompts still
        // to come.
        for (const char* key : {"rate_first", "rate_second"}) State().services.preferences->SetInt(key, prompted);
        // Flushed before the restart, so that the next session can start from these values.
        State().services.preferences->Flush();
        Restart();
        Step(2);
    }
    // Goes straight to the navigation service, without the quick bar, and waits 0.05 seconds
    // longer than the opening takes, so that a following tap meets a popup at rest.
    void Open(const std::string& name) {
        Session().GetEngine().Navigation().Show(FISHER_CATEGORY, name, true);
        StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    }
    void OpenSettingsFromTheBar() {
        OpenQuickBar();
        Tap("ScreensCanvas/Amkor/Panel/SettingsButton");
        StepSeconds(PopupFrame::OPEN_TIME + 0.05);
        ASSERT_TRUE(Shown(SettingsMenu::NAME));
    }
    std::string Label(const std::string& path) { return Ui(path).GetComponent<ShadowText>()->GetText(); }
    SoundService& Sound() { return Session().GetEngine().Sound(); }
    IPreferenceStore& Prefs() { return *State().services.preferences; }
    // Lines in both analytics services' files.
    std::size_t AnalyticsLines() const {
        // The counts are added so that a single comparison notices a new line in either file.
        return ReadJsonLines(data / LocalEventAnalytics::FILE_NAME).size() +
               ReadJsonLines(data / LocalAttribution::FILE_NAME).size();
    }
    // Sends a four-star rating through the rating popup, a milestone the analytics report.
    void RateFourStars() {
        Open(RateMenu::NAME);
        Tap(RATE + "/Star4");
        Tap(RATE + "/Send");
        StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    }
    // Collects the logged lines of one event, starting at index `from`. Passing a line count noted
    // earlier leaves out what was there before: with 12 lines noted, reading begins at index 12,
    // the first line written since. A `from` at or past the end gives an empty result.
    std::vector<nlohmann::json> AdLines(const char* event, std::size_t from = 0) const {
        std::vector<nlohmann::json> found;
        const auto lines = ReadJsonLines(data / LocalAdNetwork::LOG_FILE_NAME);
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i]["event"] == event) found.push_back(lines[i]);
        }
        return found;
    }
};

TEST_F(SettingsScreens, MusicAndSoundAreOnAtFirstAndEachTapSwitchesWhatIsHeard) {
    Begin();
    OpenSettingsFromTheBar();
    EXPECT_EQ(Label(SETTINGS + "/Music/Label"), "Music: on");
    EXPECT_EQ(Label(SETTINGS + "/Sound/Label"), "Sound: on");
    Shot("settings-" + lang_);
    Tap(SETTINGS + "/Music");
    // The fallback is the opposite of the value expected, so a key that was never written fails
    // the check too. The check after switching back uses 0 for the same reason.
    EXPECT_EQ(Prefs().GetInt("Music", 1), 0);
    EXPECT_EQ(Sound().MusicVolume(), 0);
    EXPECT_EQ(Label(SETTINGS + "/Music/Label"), "Music: off");
    Tap(SETTINGS + "/Music");
    EXPECT_EQ(Prefs().GetInt("Music", 0), 1);
    EXPECT_EQ(Sound().MusicVolume(), 1);

    Tap(SETTINGS + "/Sound");
    EXPECT_EQ(Prefs().GetInt("Sound", 1), 0);
    // Noted after the tap, so a sound played by the tap itself would not be counted.
    const size_t heard = Backend().Recorder().PlayCount();
    Sound().Play("buy");
    EXPECT_EQ(Backend().Recorder().PlayCount(), heard) << "no sound is played while sound is off";
    Restart();
    Step(2);
    EXPECT_FALSE(Session().Sounds().SoundOn()) << "the choice is kept";
}

TEST_F(SettingsScreens, TheLanguageSwitchRelocalizesOpenScreensAndIsKeptForTheNextStart) {
    Begin();
    OpenSettingsFromTheBar();
    Tap(SETTINGS + "/Language");
    EXPECT_EQ(Localization::CurrentLangId(), "ru-RU");
    // GetString answers in the new language by now, so a title left in the old one would differ
    // from it.
    EXPECT_EQ(Label("ScreensCanvas/Settings/Panel/settingsTitle"), Localization::GetString("settingsTitle"));
    EXPECT_EQ(Label("ScreensCanvas/Amkor/Panel/Title"), Localization::GetString("Lucky Wheel"))
        << "the bar under the settings follows too";
    EXPECT_EQ(Label(SETTINGS + "/Language/Label"), Localization::GetString("Language:") + "RU");
    Shot("settings-switched-to-ru");
    Step(2);
    lang_ = "";  // no --lang: the saved choice decides
    Restart();
    Step(2);
    EXPECT_EQ(Localization::CurrentLangId(), "ru-RU");
}

TEST_F(SettingsScreens, AnalyticsSwitchedOffWriteNothingThenOrAfterARestartUntilSwitchedOn) {
    Begin();
    // Without lines at this point, the later checks for no new lines would also pass with services
    // that never write at all.
    ASSERT_GT(AnalyticsLines(), 0u) << "on by default: the services start and hear the consent";
    OpenSettingsFromTheBar();
    EXPECT_EQ(Label(SETTINGS + "/Analytics/Label"), "Analytics: on");
    Tap(SETTINGS + "/Analytics");
    EXPECT_EQ(Label(SETTINGS + "/Analytics/Label"), "Analytics: off");
    EXPECT_EQ(Prefs().GetInt(AdsAnalyticsManager::ANALYTICS_KEY, 1), 0);
    // Taken once the switch is off, so whatever was written up to and including the tap is part of
    // the count.
    const std::size_t before = AnalyticsLines();
    RateFourStars();
    EXPECT_TRUE(State().isRate) << "the rating itself is recorded";
    EXPECT_EQ(AnalyticsLines(), before) << "no event line while analytics are off";

    Restart();
    // The services would start and hear the stored consent during these two seconds, so an
    // unchanged count covers the start as well as the events.
    StepSeconds(2);
    EXPECT_EQ(AnalyticsLines(), before) << "nothing started or told at the next start either";
    OpenSettingsFromTheBar();
    EXPECT_EQ(Label(SETTINGS + "/Analytics/Label"), "Analytics: off") << "the choice is kept";
    Tap(SETTINGS + "/Analytics");
    EXPECT_EQ(Label(SETTINGS + "/Analytics/Label"), "Analytics: on");
    RateFourStars();
    const auto events = EventNames(data / LocalEventAnalytics::FILE_NAME);
    ASSERT_FALSE(events.empty());
    // Only the last event is compared, because starting the services may write lines of its own
    // before the rating arrives.
    EXPECT_EQ(events.back(), "rate") << "switched on again, milestones are reported";
}

TEST_F(SettingsScreens, ChangingTheConsentInTheSettingsIsSavedAndReachesTheAdRequests) {
    Begin();
    OpenSettingsFromTheBar();
    EXPECT_EQ(Label(SETTINGS + "/Consent/Label"), "Ads: personal");
    Tap(SETTINGS + "/Consent");
    StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    ASSERT_TRUE(Shown(ConsentMenu::NAME));
    Shot("settings-consent-" + lang_);
    // Counted with the consent popup already open, so the answer alone must account for the single
    // consent line expected below.
    const std::size_t from = ReadJsonLines(data / LocalAdNetwork::LOG_FILE_NAME).size();
    Tap(CONSENT + "/Refuse");
    StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    EXPECT_FALSE(Shown(ConsentMenu::NAME));
    EXPECT_TRUE(Shown(SettingsMenu::NAME)) << "back on the settings";
    // A refusal is stored as 0, while the fallback stands for a question that has not been
    // answered.
    EXPECT_EQ(Prefs().GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED), 0);
    EXPECT_EQ(Label(SETTINGS + "/Consent/Label"), "Ads: not personal");
    const auto flags = AdLines("consent", from);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_FALSE(flags[0]["value"].get<bool>()) << "the ad service is told at once";

    Restart();
    // Counted again after the restart, since loads requested by the earlier session, before the
    // refusal, may rightly be marked as personalised.
    const std::size_t restarted = ReadJsonLines(data / LocalAdNetwork::LOG_FILE_NAME).size();
    StepSeconds(4);
    EXPECT_FALSE(Shown(ConsentMenu::NAME)) << "answered: not asked again";
    const auto loads = AdLines("load", restarted);
    // The loop below would pass without checking anything if no ad had been loaded.
    ASSERT_FALSE(loads.empty());
    for (const auto& load : loads) EXPECT_FALSE(load["personalised"].get<bool>());

    OpenSettingsFromTheBar();
    Tap(SETTINGS + "/Consent");
    StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    Tap(CONSENT + "/Accept");
    EXPECT_EQ(Prefs().GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED), ApplovinAd::CONSENT_GIVEN);
    EXPECT_EQ(Label(SETTINGS + "/Consent/Label"), "Ads: personal");
}

TEST_F(SettingsScreens, TheRatePromptComesAtItsLevelAndWaitsForAnOpenPopupToClose) {
    Begin(1, false);
    Step(2);
    EXPECT_TRUE(Shown(RateMenu::NAME)) << "level index 1 reaches the first threshold";
    Shot("rate-" + lang_);
    Session().GetEngine().Navigation().Hide(FISHER_CATEGORY, RateMenu::NAME);

    // The second prompt falls due while the player has the settings open.
    Open(SettingsMenu::NAME);
    // The level is set by hand instead of being played; StartLevel then lets the game act on it
    // while the settings are still open.
    State().levelNumber = 3;
    State().StartLevel();
    Step(5);
    EXPECT_FALSE(Shown(RateMenu::NAME));
    Tap("ScreensCanvas/Settings/Panel/Close");
    // Leaves time for the settings to close first, since the waiting prompt may appear only after
    // that.
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(RateMenu::NAME));
}

TEST_F(SettingsScreens, SendingStarsRecordsTheRatingAndOnlyFiveStarsAimAtTheStore) {
    struct Case {
        int stars;
        bool thanked;
    };
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        // Ends the session of the previous pass, so that Begin starts a new one for this number of
        // stars.
        Stop();
        Begin();
        Open(RateMenu::NAME);
        Tap(RATE + "/Star" + std::to_string(c.stars));
        EXPECT_EQ(Label(RATE + "/Stars"), Localization::GetStringWithInt("rateStars", c.stars));
        Tap(RATE + "/Send");
        EXPECT_TRUE(State().isRate);
        EXPECT_EQ(Prefs().GetInt("rate_done", 0), 1);
        EXPECT_TRUE(Backend().Facts().OpenedUrls().empty()) << "the desktop hands no store link to the system";
        const auto notices = NoticeBoard::Find(GetScene())->Texts();
        // The comparison works both ways: five stars must leave the thanks as the last notice, and
        // four must not. Checking for emptiness first keeps back() from being called on an empty
        // list.
        EXPECT_EQ(!notices.empty() && notices.back() == Localization::GetString("rateThanksDesktop"), c.thanked);
    }
}

TEST_F(SettingsScreens, NoStarNoRating) {
    Begin();
    Open(RateMenu::NAME);
    EXPECT_FALSE(Ui(RATE + "/Send").GetComponent<Button>()->interactable);
    // The tap on the disabled button is made on purpose: it must neither record a rating nor close
    // the popup.
    Tap(RATE + "/Send");
    EXPECT_FALSE(State().isRate);
    EXPECT_TRUE(Shown(RateMenu::NAME));
}

// Ids made of letters, digits, dots and underscores are put into the link as they are. The empty
// id and those with other characters give an empty string instead of a link. Otherwise
// "com.ruvi&x=1", for instance, would add a second parameter to the link's query, and "id=1#"
// would cut it short with a fragment.
TEST(RateLink, IsBuiltOnlyFromAPlainPackageId) {
    EXPECT_EQ(RateMenu::StoreLink("com.ruvi.rezure"), "market://details?id=com.ruvi.rezure");
    EXPECT_EQ(RateMenu::StoreLink("com.ruvi_re.zure2"), "market://details?id=com.ruvi_re.zure2");
    for (const char* bad : {"", "com.ruvi&x=1", "com ruvi", "../x", "com.ruvi\nx", "id=1#"}) {
        EXPECT_EQ(RateMenu::StoreLink(bad), "") << bad;
    }
}

TEST_F(SettingsScreens, AchievementsListEveryKindByTabInColourOnceCaught) {
    Begin();
    const FishConfig& first = Session().Config().fishes[0].fishConfig;
    // Only the first kind is caught, so Row0 must show its icon in plain white, which leaves the
    // picture's own colours, while Row1 must still be tinted.
    State().DetectFirstCatch(first);
    OpenSettingsFromTheBar();
    Tap(SETTINGS + "/AchievementsButton");
    StepSeconds(0.3);
    ASSERT_TRUE(Shown(AchievementMenu::NAME));
    auto& menu = *Ui("ScreensCanvas/Achievements").GetComponent<AchievementMenu>();
    Shot("achievements-" + lang_);
    // Looks the content up on each call, because switching tabs changes which rows it holds.
    auto rows = [&] { return Ui("ScreensCanvas/Achievements/Panel/Body/Items/Content").Children().size(); };
    EXPECT_EQ(rows(), Session().Config().fishes.size());
    EXPECT_EQ(Ui("ScreensCanvas/Achievements/Panel/Body/Items/Content/Row0/Icon").GetComponent<Image>()->color,
              Color::White());
    EXPECT_NE(Ui("ScreensCanvas/Achievements/Panel/Body/Items/Content/Row1/Icon").GetComponent<Image>()->color,
              Color::White());
    size_t bosses = 0, rare = 0;
    // The conditional picks which counter to raise, so each boss lands in exactly one of the two
    // tabs. Five bosses of which two are rare would give bosses = 3 and rare = 2, the row counts
    // expected on tabs 1 and 2. Counting from the config keeps the test valid when fish are added.
    for (const FishTemplate& boss : Session().Config().bossFishes) (boss.fishConfig.isRare ? rare : bosses)++;
    Tap(*menu.tabs->Tab(1));
    EXPECT_EQ(rows(), bosses);
    Tap(*menu.tabs->Tab(2));
    EXPECT_EQ(rows(), rare);
}

}  // namespace
}  // namespace ruvi::test
