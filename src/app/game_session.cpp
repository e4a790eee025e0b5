/*
 * Puts a whole game together on a given backend and takes it apart again. The constructor loads
 * the content, takes the data folder, builds the state and services on it and lets BuildScene fill
 * the engine's scene. Scene objects hold plain pointers to the session's members, so the
 * destructor ends the engine first and saves last. While the game runs, an end-of-frame hook
 * carries changes to the disk. Problems that the loading helpers catch come out as GameStartError.
 */
#include "app/game_session.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "app/save_notices.h"
#include "hud/game_menu.h"
#include "hud/hud_timers.h"
#include "hud/tutorial1.h"
#include "hud/tutorial_layout.h"
#include "hud/wave_panel.h"
#include "platform/core/device_facts.h"
#include "platform/services/local_ad_settings.h"
#include "platform/services/system_language.h"
#include "platform/stores/data_folder.h"
#include "platform/stores/preference_flush.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scene/effect_spawner.h"
#include "screens/common/common_screens.h"
#include "screens/common/screens_canvas.h"
#include "screens/desktop/desktop_screens.h"
#include "screens/events/event_screens.h"
#include "screens/progress/member_upgrade_menu.h"
#include "screens/progress/progress_screens.h"
#include "screens/services/consent_menu.h"
#include "screens/services/social_login_sheet.h"
#include "screens/services/store_sheet.h"
#include "screens/settings/settings_menu.h"
#include "screens/settings/settings_screens.h"
#include "services/ads_analytics_manager.h"
#include "services/desktop_notices.h"
#include "services/iap_manager.h"
#include "services/local_ad_network_driver.h"
#include "services/notification.h"
#include "services/reminder_notices.h"
#include "services/video_overlay.h"
#include "state/content/content_loader.h"

namespace ruvi {

namespace fs = std::filesystem;

namespace {

// What the reminders say (string table keys), one drawn per reminder.
const std::vector<std::string> REMINDER_PHRASE_KEYS{"reminderPhrase1", "reminderPhrase2", "reminderPhrase3",
                                                    "reminderPhrase4", "reminderPhrase5"};

// The player's own save gets reminders on the desktop too; a --data-dir keeps everything in its
// folder (and tests and demos off the desktop).
fs::path ReminderUnitFolder(const AppPaths& paths) {
    return paths.dataDir.empty() ? SystemdReminderTimers::UserUnitFolder() : fs::path();
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

std::unique_ptr<GlobalConfig> LoadValidContent(const AppPaths& paths) {
    ContentLoadResult loaded = LoadContent(paths.contentDir, paths.assetsDir);
    // One problem is enough to refuse the start, but they are all gathered first, so the player
    // sees the full list at once.
    if (!loaded.problems.empty()) {
        std::vector<std::string> messages;
        for (const ContentProblem& problem : loaded.problems) messages.push_back(problem.ToString());
        throw GameStartError(std::move(messages));
    }
    return std::move(loaded.config);
}

fs::path UsableDataFolder(const AppPaths& paths) {
    try {
        // An empty dataDir means the player's default folder; a folder that was named is prepared
        // before use. Exceptions from either are rewrapped, so the caller can treat an unusable
        // folder like bad content.
        if (paths.dataDir.empty()) return DefaultDataFolder();
        PrepareDataFolder(paths.dataDir);
        return paths.dataDir;
    } catch (const std::exception& e) {
        throw GameStartError({e.what()});
    }
}

std::string ReadStringTable(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GameStartError({fmt::format("{}: file: cannot be read", file.string())});
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LocalRemoteSettings SettingsFor(const AppPaths& paths, const fs::path& configFolder) {
    // A settings file that was named wins; the one in the config folder is used only when the path
    // is empty.
    return paths.remoteSettings.empty() ? LocalRemoteSettings::InDataFolder(configFolder)
                                        : LocalRemoteSettings::FromFile(paths.remoteSettings);
}

MachineFolders UsableMachineFolders(const AppPaths& paths, const fs::path& dataFolder) {
    try {
        return PrepareMachineFolders(paths, dataFolder);
    } catch (const std::exception& e) {
        throw GameStartError({e.what()});
    }
}

}  // namespace

// The base class is initialised before problems_, so JoinLines reads the list before the move
// empties it.
GameStartError::GameStartError(std::vector<std::string> problems)
    : std::runtime_error(JoinLines(problems)), problems_(std::move(problems)) {}

// Members are initialised in the order the class declares them, whatever the order of this list,
// so that order must keep the config, the folders and the clock ahead of what is built from them.
// A null clock selects the session's own systemClock_. A clock passed in drives the game's
// services, while the pacing of writes below stays on systemClock_.
GameSession::GameSession(const AppPaths& paths, const std::string& lang, IBackend& backend, IClock* clock)
    : config_(LoadValidContent(paths)),
      dataFolder_(UsableDataFolder(paths)),
      folderLock_(dataFolder_),
      machine_(UsableMachineFolders(paths, dataFolder_)),
      clock_(clock != nullptr ? *clock : systemClock_),
      storeFolder_(dataFolder_, clock_),
      saveStore_(storeFolder_),
      preferences_(storeFolder_),
      settings_(SettingsFor(paths, machine_.config)),
      backend_(backend),
      state_(std::make_unique<PlayerState>(
          *config_, StateServices{&saveStore_, &preferences_, &settings_, &backend.Random(), &clock_})),
      keys_(LoadServiceKeys(machine_.config / ServiceKeys::FILE_NAME).keys),
      adNetwork_(LoadLocalAdSettings(machine_.config / LocalAdSettingsFile::FILE_NAME).settings, backend.Random(),
                 clock_, machine_.state / LocalAdNetwork::LOG_FILE_NAME),
      eventAnalytics_(machine_.state / LocalEventAnalytics::FILE_NAME, clock_),
      attribution_(machine_.state / LocalAttribution::FILE_NAME, clock_),
      videoAd_(adNetwork_, preferences_, keys_.adSdkKey),
      appmetrica_(eventAnalytics_),
      appsFlyer_(attribution_, keys_.attributionDevKey, backend.Device().PackageId()),
      desktopTimers_(ReminderUnitFolder(paths), {ExecutablePath(nullptr).string(), "notify"},
                     &SystemdReminderTimers::Spawn),
      reminders_(storeFolder_, ReminderSchedule::FILE_NAME),
      desktopNotifier_(RUVI_PACKAGE_ID),
      store_(paths.contentDir, dataFolder_, machine_.config, clock_),
      social_(machine_.config),
      engine_(std::make_unique<Engine>(backend)) {
    reminders_.SetTimers(&desktopTimers_);
    // Money changes many times a second; an fsync for each would slow the game and wear the disk.
    storeFolder_.PaceWrites(systemClock_, SAVE_PACING);
    // Comes last because it hands the scene pointers to members that must already be built, among
    // them the state, the stores and the ad network.
    BuildScene(paths, lang);
}

GameSession::~GameSession() {
    // The scene's components unregister from the state and the facade while both still exist.
    engine_.reset();
    // The sheets were made in the scene and went with the engine, so the store and the login
    // service must let go of their pointers.
    store_.SetSheet(nullptr);
    social_.SetLoginSheet(nullptr);
    // Saves after the teardown, so that what the scene's components changed on their way out is
    // written too.
    SaveNow();
}

void GameSession::SaveNow() {
    // The preferences are built on the store folder, so they are flushed first; in the other order
    // their changes could be left waiting there as paced writes.
    FlushPreferencesIfDirty(preferences_);
    storeFolder_.SaveNow();
}

std::string GameSession::StartLanguage(const std::string& lang) const {
    // --lang wins; otherwise the player's last choice on the settings screen, then the system's.
    return lang.empty() ? preferences_.GetString(SettingsMenu::LANGUAGE_KEY, "") : lang;
}

void GameSession::BuildScene(const AppPaths& paths, const std::string& lang) {
    Scene& scene = engine_->GetScene();
    // Changes reach the disk within a second of real time, and at once when the game stands
    // still or goes to the background (the player may close it there); saves that failed are
    // tried again every few seconds.
    scene.AddEndOfFrameHook([this, &scene] {
        // Runs before the test below, so preferences changed in this frame are already with the
        // folder when it is asked for waiting writes.
        FlushPreferencesIfDirty(preferences_);
        const Input& input = scene.GetInput();
        const bool standsStill = scene.IsPaused() || !input.HasFocus() || input.IsMinimised();
        // Without the test for waiting writes, a paused or minimised game would call SaveNow in
        // every frame.
        if (standsStill && storeFolder_.HasPacedWrites()) {
            storeFolder_.SaveNow();
        } else {
            storeFolder_.SaveIfDue();
        }
        storeFolder_.RetryIfDue();
    });

    // Made before the ads below, since both the video ad and the ad network driver are given this
    // pointer. The session owns the object; the scene service is only a way to find it.
    pause_ = std::make_unique<ScenePause>(scene);
    scene.SetService<ScenePause>(pause_.get());
    videoAd_.gamePause = pause_.get();
    // The one music and sound switch (the settings screen finds it as a scene service); a calm
    // loop plays from the start.
    soundSwitch_ = std::make_unique<SoundSwitch>(preferences_, engine_->Sound());
    scene.SetService<SoundSwitch>(soundSwitch_.get());
    soundSwitch_->Apply();
    engine_->Sound().PlayMusic();
    // Has to exist before BuildScreens, which passes AdsAnalyticsManager::instance on to the
    // screens.
    scene.CreateObject("AdsAnalytics", nullptr, [this](GameObject& o) {
        auto& driver = o.AddComponent<LocalAdNetworkDriver>();
        driver.network = &adNetwork_;
        driver.pause = pause_.get();
        auto& manager = o.AddComponent<AdsAnalyticsManager>();
        manager.ads = {&videoAd_};
        manager.analytics = {&appmetrica_, &appsFlyer_};
        manager.preferences = &preferences_;
    });
    // Notification and ReminderNotices are given the same reminders_ and clock_, so both work from
    // one schedule and one idea of the time.
    scene.CreateObject("Notification", nullptr, [this](GameObject& o) {
        auto& notification = o.AddComponent<Notification>();
        notification.phraseKeys = REMINDER_PHRASE_KEYS;
        notification.notifications = &reminders_;
        notification.settings = &settings_;
        notification.clock = &clock_;
        auto& notices = o.AddComponent<ReminderNotices>();
        notices.schedule = &reminders_;
        notices.clock = &clock_;
        auto& desktop = o.AddComponent<DesktopNotices>();
        desktop.playerState = state_.get();
        desktop.notifier = &desktopNotifier_;
    });
    fishing_ = BuildFishingScene(scene, *state_, *config_, assets_, backend_.Random());
    // The HUD comes last: it restores the state in its first frame, once every other observer is
    // listening.
    GameObject& canvas = scene.CreateObject("HudCanvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>(); });
    const Hud hud =
        BuildGameMenu(canvas, *state_,
                      HudStartup{ReadStringTable(paths.LocalizationFile()), paths.LocalizationFile().string(),
                                 ReadSystemLanguage(), StartLanguage(lang)});
    // Kept before BuildScreens runs, because that copies hud_ into the context the screens are
    // built from.
    hud_ = hud;
    BuildTimers(scene, *state_);
    // Pearls won on any screen fly to the pearl counter.
    fishing_.effects->pearlsTarget = &hud.menu->pearlResourceLabel->GetGameObject();
    // The targets can be set only here: the effects come from the fishing scene, built before the
    // HUD, and the counters they fly to belong to the HUD.
    fishing_.effects->moneyTarget = &hud.menu->mainResourceLabel->GetGameObject();
    BuildScreens();
    const Tutorial tutorial = BuildTutorial(scene, *state_);
    // The panel may be absent, in which case there is nothing to connect. The callback looks up
    // the member menu when it is called, not now, so it does nothing if no such menu exists at
    // that moment.
    if (Tutorial1* panel = tutorial.panel.Get()) {
        panel->showMember = [](const TeamMemberConfig& member) {
            if (MemberUpgradeMenu::instance != nullptr) MemberUpgradeMenu::instance->Show(member);
        };
    }
    scene.CreateObject("SaveNotices", nullptr,
                       [this](GameObject& o) { o.AddComponent<SaveNotices>().health = &storeFolder_.Health(); });
    VideoOverlay::Create(scene, adNetwork_);
}

void GameSession::BuildScreens() {
    Scene& scene = engine_->GetScene();
    GameObject& canvas = scene.CreateObject(
        "ScreensCanvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>().sortingOrder = SCREENS_SORTING_ORDER; });
    // The nested braces cannot be passed through make_unique, hence the plain new. The context is
    // a member rather than a local so that it lives on after this function returns.
    screens_ = std::unique_ptr<ScreenContext>(new ScreenContext{
        {scene, canvas, engine_->Navigation(), engine_->Sound()}, hud_, *state_, *config_, backend_.Random(), clock_,
        preferences_, settings_, AdsAnalyticsManager::instance, &backend_.Device(), soundSwitch_.get(), &social_});
    BuildCommonScreens(*screens_);
    BuildConsentMenu(*screens_);
    BuildDesktopScreens(*screens_, *pause_, *soundSwitch_, ScreenshotFolder());
    BuildEventScreens(*screens_);
    BuildProgressScreens(*screens_);
    // The store outlives the scene that holds this sheet; the destructor sets the pointer back to
    // null once the engine is gone.
    store_.SetSheet(&StoreSheet::Create(scene));
    scene.CreateObject("Store", nullptr, [this](GameObject& o) {
        auto& iap = o.AddComponent<IAP_Manager>();
        iap.store = &store_;
        iap.playerState = state_.get();
    });
    // Follows the same rule as the store's sheet: social_ belongs to the session, the sheet to the
    // scene.
    social_.SetLoginSheet(&SocialLoginSheet::Create(scene));
    scene.CreateObject("Social", nullptr,
                       [this](GameObject& o) { o.AddComponent<SocialServiceDriver>().service = &social_; });
    BuildSettingsScreens(*screens_);
}

WavePanel* GameSession::Waves() const {
    return hud_.wavePanel.Get();
}

}  // namespace ruvi
