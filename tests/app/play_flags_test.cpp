/*
 * Feeds the command line arguments it must refuse and reads the exit code and both output streams
 * of each run. The first test covers flags that do not go together and values out of range, the
 * second the path given to --screenshot. In both, stdout must lack the summary of a played run,
 * which shows that the refusal came before any play.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_ruvi.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

using test::RunResult;
using test::RunRuvi;

TEST(PlayFlags, WrongCombinationsAndOutOfRangeValuesGetAPlainMessage) {
    const test::TempFolder folder;
    // Real files stand behind the script and record paths, so a refusal comes from the flags and
    // not from a missing file.
    folder.Write("script.txt", "wait 1\n");
    folder.Write("record.jsonl", "{}\n");
    const std::string script = (folder / "script.txt").string();
    const std::string record = (folder / "record.jsonl").string();
    // The numbers sit past different limits: 1e400 is too large for a double, and 99999999999 is
    // more than 4294967295, the largest unsigned 32-bit value.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--seconds", "5"}, "--seconds requires --headless"},
        {{"--autoplay"}, "--autoplay requires --headless"},
        {{"--seed", "3"}, "--seed requires --headless"},
        {{"--screenshot", "shot.png"}, "--screenshot requires --headless"},
        {{"--script", script}, "--script requires --headless"},
        {{"--headless", "--seconds", "-1"}, "'-1' is not a number of game seconds above 0 and at most 10000000"},
        {{"--headless", "--seconds", "1e400"}, "'1e400' is not a number of game seconds"},
        {{"--headless", "--seconds", "abc"}, "'abc' is not a number of game seconds"},
        {{"--headless", "--seed", "99999999999"}, "'99999999999' is not a whole number from 0 to 4294967295"},
        {{"--headless", "--seed", "-5"}, "'-5' is not a whole number from 0 to 4294967295"},
        {{"--headless", "--autoplay", "--script", script}, "excludes"},
        {{"--headless", "--autoplay", "--record", record}, "excludes"},
        {{"--headless", "--replay", record, "--seed", "4"}, "excludes"},
        {{"--log-level", "chatty", "validate"}, "chatty"},
    };
    for (const auto& c : cases) {
        const RunResult run = RunRuvi(c.args);
        EXPECT_NE(run.code, 0) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message << "\n" << run.err;
        // The largest double written out in full takes 309 digits, so a range message that printed
        // its bounds that way would come close to or pass this limit.
        EXPECT_LT(run.err.size(), 400u) << "a plain message, not a 300-digit bound\n" << run.err;
        EXPECT_EQ(run.out.find("game seconds:"), std::string::npos) << "nothing ran for " << c.message;
    }
}

TEST(PlayFlags, TheScreenshotPathIsCheckedBeforeTheRun) {
    const test::TempFolder data;
    const test::TempFolder elsewhere;
    // Each path fails for one reason of its own: a missing folder, a wrong ending, or a trailing
    // slash that leaves no file name.
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {"/nonexistent-folder/shot.png", "there is no folder /nonexistent-folder"},
        {(elsewhere / "shot.jpg").string(), "its name must end in .png"},
        {data.Path().string() + "/", "names a folder"},
    };
    for (const auto& c : cases) {
        const RunResult run =
            RunRuvi({"--headless", "--seconds", "600", "--data-dir", data.Path().string(), "--screenshot", c.path});
        // The code is exactly 2 here, while the test above accepts any nonzero code.
        EXPECT_EQ(run.code, 2) << c.path;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--screenshot"), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("game seconds:"), std::string::npos) << "the run did not start";
    }
}

}  // namespace
}  // namespace ruvi
