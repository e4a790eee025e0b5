/*
 * Fills a folder with the save files and preferences of a player who is well into the game. The
 * save values and the preferences go through one store on the same folder, and the preferences are
 * flushed at the end.
 */
#include "app/showcase_save.h"

#include <nlohmann/json.hpp>

#include "hud/rate_state.h"
#include "platform/services/manual_clock.h"
#include "platform/stores/file_preference_store.h"
#include "platform/stores/file_save_store.h"
#include "platform/stores/store_folder.h"
#include "services/applovin_ad.h"
#include "state/player_state.h"
#include "state/save_keys.h"

namespace ruvi {

namespace {

constexpr int QUESTS_DONE = 9;
constexpr int PEARLS = 900;
constexpr double MONEY = 250000;
constexpr int SHOWN_LEVEL = 3;

// These strings are written as they stand as keys of the tutorial record, so their spelling
// matters.
constexpr const char* TUTORIAL_FLAGS[] = {"Intro", "Fish",    "Chest", "Boss",  "BossLost",          "Roulette", "Map",
                                          "Restart", "Upgrade", "Team", "Items", "Tutorial5_Spawned", "Task"};

}  // namespace

void WriteShowcaseSave(const std::filesystem::path& folder) {
    using namespace save_keys;
    std::filesystem::create_directories(folder);
    ManualClock clock;
    // Declared before the save and preference stores built on it, so it is destroyed after them.
    StoreFolder store(folder, clock);
    FileSaveStore save(store);
    // Solved and claimed are equal, so no quest is left waiting for its claim.
    save.SetValues(QUESTS_FILE, {{QUESTS_SOLVED, QUESTS_DONE}, {QUESTS_CLAIMED, QUESTS_DONE}});
    save.SetValues(PEARL_FILE, {{PEARL_RESOURCE, PEARLS}});
    nlohmann::json flags = nlohmann::json::object();
    for (const char* flag : TUTORIAL_FLAGS) flags[flag] = true;
    save.SetValues(TUTORIAL_FILE, {{TUTORIALS, flags}});
    FilePreferenceStore prefs(store);
    // The amount is stored under two keys, a low and a high one.
    PlayerState::SaveDouble(prefs, MONEY, PlayerState::MAIN_RESOURCE_LOW_NAME, PlayerState::MAIN_RESOURCE_HI_NAME);
    prefs.SetInt(LEVEL, SHOWN_LEVEL);
    prefs.SetInt(BEST_LEVEL, SHOWN_LEVEL);
    prefs.SetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_GIVEN);
    prefs.SetInt(RateState::DONE_KEY, 1);
    prefs.Flush();
}

}  // namespace ruvi
