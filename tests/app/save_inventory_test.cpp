// Every file and key a game writes into its data folder is known to the save's checks: a file of
// the save that `save export` takes as it is, or one of the machine's own files that is no part
// of the save. A purchase then travels with the save through export, import and a recording.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/autoplay_bot.h"
#include "app/run_ruvi.h"
#include "app/save_commands.h"
#include "app/save_file_checks.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_ad_settings.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_event_analytics.h"
#include "platform/services/local_remote_settings.h"
#include "platform/services/local_social_service.h"
#include "platform/services/local_store.h"
#include "platform/stores/data_folder_lock.h"
#include "platform/services/service_keys.h"
#include "platform/stores/window_placement_file.h"
#include "platform/ui/button.h"
#include "screens/services/store_sheet.h"
#include "screens/session_fixture.h"
#include "services/iap_manager.h"
#include "state/player_state.h"

namespace ruvi::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Files of the data folder that belong to this machine rather than to the player's progress:
// settings, logs and what the game can make again. They never travel in an export.
bool IsMachineFile(const std::string& name) {
    static const std::set<std::string> FILES = {
        LocalRemoteSettings::FILE_NAME, LocalAdSettingsFile::FILE_NAME,   LocalStore::SETTINGS_FILE,
        LocalSocialService::FILE_NAME,  ServiceKeys::FILE_NAME,           WindowPlacement::FILE_NAME,
        LocalEventAnalytics::FILE_NAME, LocalAttribution::FILE_NAME,      LocalAdNetwork::LOG_FILE_NAME,
        DataFolderLock::FILE_NAME,
    };
    static const char* const FOLDERS[] = {"screenshots", "picture-cache", "backup-"};
    if (FILES.count(name) != 0) return true;
    for (const char* folder : FOLDERS) {
        if (name.rfind(folder, 0) == 0) return true;
    }
    return false;
}

json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return json::parse(in);
}

class SaveInventory : public SessionFixture {
protected:
    // A pack bought on the store's sheet, then everything else the game saves: the bot plays,
    // and the state saves every one of its files with lists that are not empty.
    void PlayWithAPurchase() {
        Start();
        Step(2);
        IAP_Manager::BuyProductID("quorvel_1");
        Tap(Ui("StoreSheet").GetComponent<StoreSheet>()->PayButton());
        ASSERT_EQ(State().pearlResource, 100);
        AutoplayBot bot(Session());
        PlayBot(bot, 60);
        PlayerState& s = State();
        const GlobalConfig& config = *s.globalConfig;
        s.purchasedUpgrades.Set(&config.upgrades.back(), 3);
        s.membersStates.Set(&config.members.back(), 1);
        s.AddItem(0);
        s.EquipItem(&config.items[0], 1);
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = &config.chests[0].chestConfig;
        chest->items = {0};
        s.AddChest(chest, true);
        s.facebookFriends = {"Ann"};
        s.SaveState();
        s.SaveRoulette();
        s.SaveDaily();
        s.SaveFishState();
        s.SaveTutorial();
        s.SaveBonuses();
        Stop();
    }
};

TEST_F(SaveInventory, EveryFileAndKeyTheGameWritesIsKnownToTheSaveChecks) {
    ASSERT_NO_FATAL_FAILURE(PlayWithAPurchase());
    const std::vector<std::string>& saveFiles = SaveFileNames();
    std::set<std::string> seen;
    for (const auto& entry : fs::directory_iterator(data.Path())) {
        const std::string name = entry.path().filename().string();
        if (std::find(saveFiles.begin(), saveFiles.end(), name) == saveFiles.end()) {
            EXPECT_TRUE(IsMachineFile(name)) << name << " is written by the game, but is neither a file of the save "
                                             << "(SaveFileNames) nor one of the machine's own files";
            continue;
        }
        seen.insert(name);
        for (const SaveProblem& problem : CheckSaveFile(name, ReadJson(entry.path()))) {
            ADD_FAILURE() << "the game wrote what the save checks refuse: " << problem.ToString();
        }
    }
    for (const char* expected : {"prefs.json", "pearlResource.json", "purchases.json", "reminders.json"}) {
        EXPECT_EQ(seen.count(expected), 1u) << expected;
    }
    const json pearls = ReadJson(data / "pearlResource.json");
    EXPECT_TRUE(pearls.contains("deliveredPurchases")) << pearls.dump();
}

TEST_F(SaveInventory, APurchaseTravelsWithTheSaveThroughExportImportAndARecording) {
    ASSERT_NO_FATAL_FAILURE(PlayWithAPurchase());
    TempFolder other;
    const std::string exported = (other / "save.json").string();
    const RunResult exportRun = RunRuvi({"save", "export", exported, "--data-dir", data.Path().string()});
    ASSERT_EQ(exportRun.code, 0) << exportRun.err;
    EXPECT_TRUE(ReadJson(exported)["files"].contains("purchases.json"));

    const fs::path moved = other / "moved";
    const RunResult importRun = RunRuvi({"save", "import", exported, "--data-dir", moved.string()});
    ASSERT_EQ(importRun.code, 0) << importRun.err;
    const RunResult shown = RunRuvi({"save", "show", "--data-dir", moved.string()});
    ASSERT_EQ(shown.code, 0) << shown.err;
    const json save = json::parse(shown.out);
    ASSERT_EQ(save["purchases"]["ledger"].size(), 1u);
    EXPECT_EQ(save["purchases"]["ledger"][0]["productId"], "quorvel_1");
    EXPECT_EQ(save["purchases"]["ledger"][0]["state"], "delivered");
    EXPECT_EQ(save["purchases"]["credited"], json::array({save["purchases"]["ledger"][0]["token"]}));
    EXPECT_EQ(save["problems"], json::array());

    const std::string recording = (other / "game.jsonl").string();
    const RunResult record =
        RunRuvi({"--headless", "--seconds", "2", "--data-dir", data.Path().string(), "--record", recording});
    ASSERT_EQ(record.code, 0) << record.err;
    EXPECT_EQ(record.err.find("not in the recording"), std::string::npos) << record.err;
    const fs::path replayed = other / "replayed";
    const RunResult replay = RunRuvi({"--headless", "--replay", recording, "--data-dir", replayed.string()});
    ASSERT_EQ(replay.code, 0) << replay.err;
    auto withoutFolder = [](const fs::path& folder) {
        json shownSave = json::parse(RunRuvi({"save", "show", "--data-dir", folder.string()}).out);
        shownSave.erase("dataFolder");
        return shownSave;
    };
    EXPECT_EQ(withoutFolder(replayed), withoutFolder(data.Path())) << "the replay starts from the same save";
    EXPECT_EQ(withoutFolder(replayed)["pearls"], withoutFolder(data.Path())["pearls"]);
}

}  // namespace
}  // namespace ruvi::test
