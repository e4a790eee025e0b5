#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_paths.h"
#include "app/machine_folders.h"
#include "hud/game_menu_layout.h"
#include "platform/engine/engine.h"
#include "platform/services/desktop_notifier.h"
#include "platform/services/file_notification_schedule.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_event_analytics.h"
#include "platform/services/local_remote_settings.h"
#include "platform/services/local_social_service.h"
#include "platform/services/local_store.h"
#include "platform/services/service_keys.h"
#include "platform/services/system_clock.h"
#include "platform/services/systemd_reminder_timers.h"
#include "platform/stores/file_preference_store.h"
#include "platform/stores/data_folder_lock.h"
#include "platform/stores/file_save_store.h"
#include "platform/stores/store_folder.h"
#include "scene/fishing_assets.h"
#include "scene/fishing_scene.h"
#include "screens/common/screen_context.h"
#include "services/applovin_ad.h"
#include "services/appmetrica_analytics.h"
#include "services/apps_flyer_analytics.h"
#include "services/scene_pause.h"
#include "services/sound_switch.h"
#include "state/player_state.h"

namespace ruvi {

class WavePanel;

// The game could not start: invalid content or an unusable data folder. Every message names the
// file, the place and the rule.
class GameStartError : public std::runtime_error {
public:
    explicit GameStartError(std::vector<std::string> problems);
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

// One run of the game on a backend, assembled in start-up order: the content, the stores and
// settings in the data folder, the state, then the engine's scene with the ads facade, the
// fishing scene, the HUD and the wave panel. The state is restored by the HUD on the first frame.
// Members are declared so that the scene goes first and everything it points at outlives it.
class GameSession {
public:
    // How long a change may wait in memory before it goes to disk (writes outside a commit).
    static constexpr std::chrono::milliseconds SAVE_PACING{1000};

    // `lang` overrides the system language ("en-US" or "ru-RU"; empty: the system's). `clock`
    // (not owned) replaces the machine's UTC clock, for recorded and replayed games.
    GameSession(const AppPaths& paths, const std::string& lang, IBackend& backend, IClock* clock = nullptr);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    Engine& GetEngine() { return *engine_; }
    Scene& GetScene() { return engine_->GetScene(); }
    PlayerState& State() { return *state_; }
    GlobalConfig& Config() { return *config_; }
    FishingAssets& Assets() { return assets_; }
    const FishingScene& Fishing() const { return fishing_; }
    FileNotificationSchedule& Reminders() { return reminders_; }
    WavePanel* Waves() const;
    const Hud& GetHud() const { return hud_; }
    // What the screens are built with (the popup canvas, the state, the services).
    const ScreenContext& Screens() const { return *screens_; }
    const SaveHealth& SavingHealth() const { return storeFolder_.Health(); }
    // Puts every change not on disk yet there now (the end of a run; quitting does it too).
    void SaveNow();
    // Paces the saves by another clock of real time (not owned; tests move one with the frames).
    void PaceSavesBy(const IClock& wallClock) { storeFolder_.PaceWrites(wallClock, SAVE_PACING); }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // F12 screenshots go here.
    std::filesystem::path ScreenshotFolder() const { return machine_.screenshots; }
    const MachineFolders& Machine() const { return machine_; }
    ScenePause& Pause() { return *pause_; }
    LocalAdNetwork& AdNetwork() { return adNetwork_; }
    const LocalStore& Store() const { return store_; }
    SoundSwitch& Sounds() { return *soundSwitch_; }

private:
    void BuildScene(const AppPaths& paths, const std::string& lang);
    std::string StartLanguage(const std::string& lang) const;
    // Each screens folder adds its screens here, on the popup canvas.
    void BuildScreens();

    std::unique_ptr<GlobalConfig> config_;
    std::filesystem::path dataFolder_;
    DataFolderLock folderLock_;  // before anything that reads or writes the folder
    MachineFolders machine_;
    SystemClock systemClock_;
    IClock& clock_;
    StoreFolder storeFolder_;
    FileSaveStore saveStore_;
    FilePreferenceStore preferences_;
    LocalRemoteSettings settings_;
    IBackend& backend_;
    std::unique_ptr<PlayerState> state_;
    FishingAssets assets_;
    ServiceKeys keys_;
    LocalAdNetwork adNetwork_;
    LocalEventAnalytics eventAnalytics_;
    LocalAttribution attribution_;
    ApplovinAd videoAd_;
    AppmetricaAnalytics appmetrica_;
    AppsFlyerAnalytics appsFlyer_;
    SystemdReminderTimers desktopTimers_;
    FileNotificationSchedule reminders_;
    SessionBusNotifier desktopNotifier_;
    LocalStore store_;
    LocalSocialService social_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScenePause> pause_;
    std::unique_ptr<SoundSwitch> soundSwitch_;
    FishingScene fishing_;
    Hud hud_;
    std::unique_ptr<ScreenContext> screens_;
};

}  // namespace ruvi
