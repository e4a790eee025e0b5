/*
 * Writes a saved game to disk, starts a session on it and opens the upgrade and map screens
 * through their HUD buttons. StartFrom() has to run first: the openers tap a live HUD, and
 * Upgrades() and Map() dereference static instance pointers that need their menus to exist.
 */
#include "screens/progress/progress_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "hud/game_menu.h"
#include "platform/core/game_object.h"
#include "platform/stores/file_preference_store.h"
#include "platform/stores/file_save_store.h"
#include "platform/stores/store_folder.h"
#include "platform/services/manual_clock.h"
#include "platform/ui/button.h"
#include "screens/progress/map_menu.h"
#include "screens/progress/upgrade_menu.h"
#include "state/player_state.h"
#include "state/save_keys.h"

namespace ruvi::test {

void ProgressFixture::StartFrom(const SavedGame& saved, const std::string& lang) {
    using namespace save_keys;
    {
        // The block destroys these stores before Start(), so they and the session never work on
        // the folder at the same time. Flush() follows the last preference, so that the money and
        // both levels are written out before the session reads them.
        ManualClock clock;
        StoreFolder folder(data.Path(), clock);
        FileSaveStore save(folder);
        save.SetValues(QUESTS_FILE, {{QUESTS_SOLVED, saved.questsSolved}, {QUESTS_CLAIMED, saved.questsClaimed}});
        save.SetValues(PEARL_FILE, {{PEARL_RESOURCE, saved.pearls}});
        save.SetValues(EXP_FILE, {{EXP, saved.exp}, {EXP_NEXT, saved.expNext}});
        FilePreferenceStore prefs(folder);
        PlayerState::SaveDouble(prefs, saved.money, PlayerState::MAIN_RESOURCE_LOW_NAME,
                                PlayerState::MAIN_RESOURCE_HI_NAME);
        prefs.SetInt(LEVEL, saved.level);
        prefs.SetInt(BEST_LEVEL, saved.bestLevel);
        prefs.Flush();
    }
    Start(lang);
    Step(2);
}

void ProgressFixture::OpenUpgrades() {
    Tap(*Session().GetHud().menu->upgradeButton->Find("Face"));
    Settle();
}

void ProgressFixture::OpenMap() {
    Tap(*Session().GetHud().menu->mapButton->Find("Face"));
    Settle();
}

UpgradeMenu& ProgressFixture::Upgrades() {
    return *UpgradeMenu::instance;
}

MapMenu& ProgressFixture::Map() {
    return *MapMenu::instance;
}

bool ProgressFixture::Clickable(const Button& button) const {
    return button.IsInteractable();
}

void ProgressFixture::Shot(const std::string& name) {
    const char* folder = std::getenv("RUVI_SHOT_DIR");
    // Without the variable nothing is written, not even the folder. With it, Shot("item") in en-US
    // makes item-en-US.png.
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    Session().GetEngine().SaveScreenshot((std::filesystem::path(folder) / (name + "-" + lang_ + ".png")).string());
}

}  // namespace ruvi::test
