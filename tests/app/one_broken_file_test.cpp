// A damaged save file breaks only itself: whatever is wrong with one file of the save, the start
// leaves every other file's values as an undamaged start leaves them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/run_ruvi.h"
#include "app/save_file_checks.h"
#include "platform/services/system_clock.h"
#include "platform/services/utc_time.h"
#include "platform/stores/input_limits.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Every file of the save, the ledger, the away clock and the reminders too.
const std::vector<std::string>& SAVE_FILES = SaveFileNames();

// The file's JSON; null (and a failure) when it is missing or not JSON.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    json value = json::parse(in, nullptr, false);
    if (value.is_discarded()) {
        ADD_FAILURE() << file << " is missing or not JSON";
        return nullptr;
    }
    return value;
}

void WriteJson(const fs::path& file, const json& value) {
    std::ofstream(file) << value.dump(2) << "\n";
}

// Every value replaced by a text: each key reads as a wrong type.
json AllTexts(const json& object) {
    json out = json::object();
    for (const auto& [key, value] : object.items()) out[key] = "seven";
    return out;
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

const Damage DAMAGES[] = {
    {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
    {"not JSON",
     [](const fs::path& f) {
         std::ofstream(f, std::ios::binary) << std::string(
             "\x7f"
             "ELF\x01\x00\xff",
             7);
     }},
    {"wrong types", [](const fs::path& f) { WriteJson(f, AllTexts(ReadJson(f))); }},
    {"not an object", [](const fs::path& f) { std::ofstream(f) << "[1, 2, 3]\n"; }},
    {"larger than its cap", [](const fs::path& f) { fs::resize_file(f, input_limits::MAX_SAVE_FILE_BYTES + 1); }},
};

// What a later start writes anew from the clock: the time the game was last seen and the
// reminders' times. Chests count down while the game is closed too, by the away clock, so a later
// start finds them a few seconds nearer their opening than the `base` save, never further; and
// nearer by nothing of the time away when the away clock itself was broken.
json WithoutTheClock(const std::string& file, json values, const json& base) {
    if (file == "away.json") values.erase("lastSeen");
    if (file == "reminders.json" && values.contains("reminders")) {
        for (json& reminder : values["reminders"]) reminder.erase("fireTime");
    }
    if (file == "chests2.json" && values.contains("chests") && base.contains("chests") &&
        values["chests"].size() == base["chests"].size()) {
        for (std::size_t i = 0; i < values["chests"].size(); ++i) {
            json& chest = values["chests"][i];
            const double before = base["chests"][i].value("time", 0.0);
            const double now = chest.value("time", 0.0);
            EXPECT_TRUE(now <= before && now > before - 300) << "chest " << i << ": " << now << " after " << before;
            chest["time"] = base["chests"][i]["time"];
        }
    }
    return values;
}

class OneBrokenFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A player some minutes in, with a value off its default in every file.
        const test::RunResult played = test::RunRuvi(
            {"--headless", "--autoplay", "--seconds", "300", "--seed", "7", "--data-dir", Base().string()});
        ASSERT_EQ(played.code, 0) << played.err;
        WriteJson(Base() / "rate.json", {{"isRate", true}});
        WriteJson(Base() / "facebook.json", {{"isFacebookConnected", true}, {"facebookFriends", {"100002"}}});
        WriteJson(Base() / "roulette.json", {{"free_spins", 3}, {"jackpot", 21}});
        // The first daily falls due in an hour: only the clock shows that quests were claimed.
        WriteJson(Base() / "daily.json",
                  {{"dailyDays", 0},
                   {"dayCheckTime", FormatUtcTime(SharedSystemClock().UtcNow() - std::chrono::hours(23))},
                   {"day", 0},
                   {"dailyReward", false}});
        // A pack the store delivered: its pearls and its token beside them, and the ledger.
        json pearls = ReadJson(Base() / "pearlResource.json");
        pearls["pearlResource"] = pearls.value("pearlResource", 0) + 100;
        pearls["deliveredPurchases"] = {"local-1"};
        WriteJson(Base() / "pearlResource.json", pearls);
        WriteJson(Base() / "purchases.json",
                  {{"purchases",
                    {{{"token", "local-1"},
                      {"productId", "quorvel_1"},
                      {"pearls", 100},
                      {"time", "2026-12-30T10:00:00.000000Z"},
                      {"state", "delivered"},
                      {"delivered", "2026-12-30T10:00:01.000000Z"}}}}});
        for (const std::string& name : SAVE_FILES) ASSERT_TRUE(fs::exists(Base() / name)) << name;
        ASSERT_GT(ReadJson(Base() / "quests.json").value("questsClaimed", 0), 0);
    }

    fs::path Base() const { return folder / "base"; }

    // The values of the save files but `file` after a short start (no bot, no input) from a copy
    // of the base save, with `damage` done to `file` first.
    // The values of the save files of the base save.
    std::map<std::string, json> BaseValues() const {
        std::map<std::string, json> values;
        for (const std::string& name : SAVE_FILES) values[name] = ReadJson(Base() / name);
        return values;
    }

    std::map<std::string, json> StartFrom(const std::string& copy, const std::string& file = "",
                                          const Damage* damage = nullptr) {
        const fs::path data = folder / copy;
        fs::copy(Base(), data, fs::copy_options::recursive);
        if (damage != nullptr) damage->apply(data / file);
        const test::RunResult run =
            test::RunRuvi({"--headless", "--seconds", "1.5", "--seed", "7", "--data-dir", data.string()});
        EXPECT_EQ(run.code, 0) << run.err;
        std::map<std::string, json> values;
        for (const std::string& name : SAVE_FILES) {
            if (name != file) values[name] = ReadJson(data / name);
        }
        fs::remove_all(data);
        return values;
    }

    test::TempFolder folder;
};

TEST_F(OneBrokenFile, ChangesNoValueOfAnotherFile) {
    const std::map<std::string, json> base = BaseValues();
    const std::map<std::string, json> undamaged = StartFrom("control");
    for (const std::string& file : SAVE_FILES) {
        for (const Damage& damage : DAMAGES) {
            SCOPED_TRACE(file + " " + damage.name);
            const std::map<std::string, json> damaged = StartFrom("damaged", file, &damage);
            for (const std::string& other : SAVE_FILES) {
                if (other == file) continue;
                EXPECT_EQ(WithoutTheClock(other, damaged.at(other), base.at(other)),
                          WithoutTheClock(other, undamaged.at(other), base.at(other)))
                    << other;
            }
        }
    }
}

}  // namespace
}  // namespace ruvi
