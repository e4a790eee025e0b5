/*
 * Checks remote settings that are read from a local JSON file. InDataFolder looks for FILE_NAME in
 * a folder and FromFile takes a path of its own; both give an object whose GetInt and GetFloat
 * return the stored number or the caller's default. Whatever is wrong with the file or a value
 * ends in that default plus a warning, so most tests check the returned value and the number of
 * warnings together. The file may change while the object lives, and later reads follow it.
 */
#include "platform/services/local_remote_settings.h"

#include <gtest/gtest.h>

#include "platform/log_capture.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::LogCapture;
using test::TempFolder;

class LocalRemoteSettingsTest : public ::testing::Test {
protected:
    // Goes through the game's own atomic writer, so a test that rewrites the file replaces it as a
    // whole.
    void WriteSettings(const std::string& text) {
        WriteFileAtomically(folder / LocalRemoteSettings::FILE_NAME, text);
    }

    TempFolder folder;
    // Captures from before the test body starts, so warnings given while the settings are being
    // created are counted too.
    LogCapture log;
};

TEST_F(LocalRemoteSettingsTest, ReadsValuesFromTheDataFolder) {
    WriteSettings(R"({"max_chests": 0, "boss_time": 12.5, "start_damage": 3, "rate_first": 4})");
    const auto settings = LocalRemoteSettings::InDataFolder(folder.Path());
    EXPECT_EQ(settings.GetInt("max_chests", 8), 0);
    EXPECT_EQ(settings.GetInt("rate_first", 1), 4);
    EXPECT_FLOAT_EQ(settings.GetFloat("boss_time", 30), 12.5f);
    // A float setting written as a whole number is still a number.
    EXPECT_FLOAT_EQ(settings.GetFloat("start_damage", 1), 3.f);
    // A key the file does not mention is no fault: the default comes back and the warning count
    // below stays 0.
    EXPECT_EQ(settings.GetInt("NotificationTime2", 48), 48);
    EXPECT_EQ(log.Count("warning"), 0) << log.Text();
}

TEST_F(LocalRemoteSettingsTest, MissingFileInTheDataFolderMeansDefaultsQuietly) {
    const auto settings = LocalRemoteSettings::InDataFolder(folder.Path());
    EXPECT_EQ(settings.GetInt("jackpot_start", 14), 14);
    EXPECT_FLOAT_EQ(settings.GetFloat("gold_damage", 5), 5.f);
    EXPECT_EQ(log.Count("warning"), 0) << log.Text();
}

TEST_F(LocalRemoteSettingsTest, MissingNamedFileIsWarnedAbout) {
    // A path given by name is expected to exist, so its absence is warned about, while a missing
    // file in the data folder passes quietly.
    const auto settings = LocalRemoteSettings::FromFile(folder / "tuning.json");
    EXPECT_EQ(settings.GetInt("max_chests", 8), 8);
    EXPECT_EQ(log.Count("warning"), 1) << log.Text();
    EXPECT_NE(log.Text().find("tuning.json"), std::string::npos);
}

TEST_F(LocalRemoteSettingsTest, BrokenFileGivesDefaultsAndNamesFileAndPosition) {
    // Every text here spoils the whole file. An empty file counts as broken, not as missing. 1e400
    // does not fit a double and stops the parser, whereas 1e300 in a later test parses and costs
    // only its own key.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"max_chests\": 3,\n \"boss_time\": }", "line 2"},
        {"{\"max_chests\": 3", "unexpected end of input"},
        {"[1, 2]", "must be a JSON object, found array"},
        {"", "line 1, column 1"},
        {R"({"boss_time": 1e400})", "number overflow parsing '1e400'"},
        {"{\"max_chests\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
         "nested deeper than 64"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        // A capture of its own for each round starts the count at zero, so exactly one warning can
        // be expected every time.
        LogCapture local;
        WriteSettings(text);
        const auto settings = LocalRemoteSettings::InDataFolder(folder.Path());
        EXPECT_EQ(settings.GetInt("max_chests", 8), 8);
        EXPECT_EQ(local.Count("warning"), 1) << local.Text();
        EXPECT_NE(local.Text().find(LocalRemoteSettings::FILE_NAME), std::string::npos);
        EXPECT_NE(local.Text().find(problem), std::string::npos) << local.Text();
    }
    // The operator's file is theirs: it is left where it is.
    EXPECT_EQ(folder.Names(), std::set<std::string>{LocalRemoteSettings::FILE_NAME});
}

TEST_F(LocalRemoteSettingsTest, AValueOutOfItsRangeGivesTheDefaultWithAWarningNamingFileKeyAndRange) {
    const struct {
        const char* key;
        const char* value;
        const char* range;
    } cases[] = {
        {"reward_per_fish", "-5", "from 0 to 1000000000"},
        {"boss_time", "-5", "from 1 to 3600"},
        {"boss_time", "1e30", "from 1 to 3600"},
        {"start_damage", "0", "above 0 and at most 1000000000"},
        {"max_chests", "-1", "from 0 to 1000"},
        {"NotificationTime2", "0", "from 1 to 8760"},
        {"gold_time_minutes", "1e38", "from 0 to 1440"},
    };
    // The fallback of 7 lies inside all the ranges above and equals none of the bad values, so
    // getting it back shows that the stored value was refused. 1e30 and 1e38 still fit a float, so
    // it is the range that rules them out.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        LogCapture local;
        WriteSettings(std::string("{\"") + c.key + "\": " + c.value + "}");
        const auto settings = LocalRemoteSettings::InDataFolder(folder.Path());
        EXPECT_EQ(settings.GetFloat(c.key, 7), 7.f);
        EXPECT_EQ(settings.GetInt(c.key, 7), 7);
        // The key was read once as a float and once as an int, yet it is warned about only once.
        EXPECT_EQ(local.Count("warning"), 1) << local.Text();
        for (const std::string& named :
             {std::string(LocalRemoteSettings::FILE_NAME), std::string(c.key), std::string(c.range)}) {
            EXPECT_NE(local.Text().find(named), std::string::npos) << named << " in " << local.Text();
        }
    }
}

TEST_F(LocalRemoteSettingsTest, AKeyThatIsNoSettingOfTheGameIsWarnedAboutOnce) {
    // The misspelt key is never asked for below, so the warning has to come from looking through
    // the file's keys and not from a read.
    WriteSettings(R"({"boss_tme": 12, "boss_time": 12})");
    const auto settings = LocalRemoteSettings::InDataFolder(folder.Path());
    EXPECT_FLOAT_EQ(settings.GetFloat("boss_time", 30), 12.f);
    EXPECT_EQ(log.Count("warning"), 1) << log.Text();
    EXPECT_NE(log.Text().find("\"boss_tme\""), std::string::npos) << log.Text();
}

TEST_F(LocalRemoteSettingsTest, WrongTypesGiveTheDefaultWithOneWarningPerKey) {
    // 3.0 is a floating-point number to the parser and so no integer, even though its value is
    // whole; as the default is 3 too, only the warning shows the refusal. 4294967296 is 2^32,
    // which a plain cut to 32 bits would turn into 0. 1e300 fits a double but not a float.
    // NetMaxStart is the one good key.
    WriteSettings(R"({"max_chests": 2.5, "exp_per_minute": "3", "rate_second": 3.0,
                      "jackpot_start": 4294967296, "boss_time": true, "gold_damage": 1e300,
                      "NetMaxStart": 500})");
    const auto settings = LocalRemoteSettings::InDataFolder(folder.Path());
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(settings.GetInt("max_chests", 8), 8);
        EXPECT_EQ(settings.GetInt("exp_per_minute", 1), 1);
        EXPECT_EQ(settings.GetInt("rate_second", 3), 3);
        EXPECT_EQ(settings.GetInt("jackpot_start", 14), 14);
        EXPECT_FLOAT_EQ(settings.GetFloat("boss_time", 30), 30.f);
        EXPECT_FLOAT_EQ(settings.GetFloat("gold_damage", 5), 5.f);
        EXPECT_FLOAT_EQ(settings.GetFloat("NetMaxStart", 1000), 500.f);
    }
    // Six bad keys read three times each give 6 warnings, not 18.
    EXPECT_EQ(log.Count("warning"), 6) << log.Text();
    for (const char* key : {"max_chests", "exp_per_minute", "rate_second", "jackpot_start",
                            "boss_time", "gold_damage"}) {
        EXPECT_EQ(log.Count(std::string("\"") + key + "\""), 1) << key;
    }
}

TEST_F(LocalRemoteSettingsTest, AChangedFileTakesEffectAtTheNextRead) {
    WriteSettings(R"({"max_chests": 3})");
    const auto settings = LocalRemoteSettings::InDataFolder(folder.Path());
    EXPECT_EQ(settings.GetInt("max_chests", 8), 3);
    // The new text is exactly as long as the old one, so the file size alone cannot give the
    // change away.
    WriteSettings(R"({"max_chests": 5})");
    EXPECT_EQ(settings.GetInt("max_chests", 8), 5);
    std::filesystem::remove(folder / LocalRemoteSettings::FILE_NAME);
    // A file that vanishes takes its values with it: the default returns, not the 5 read last.
    EXPECT_EQ(settings.GetInt("max_chests", 8), 8);
}

}  // namespace
}  // namespace ruvi
