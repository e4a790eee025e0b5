/*
 * Tests the script language at two levels: the parser called directly on literal text, and the
 * whole program run headless on a script file in a temporary folder. Parser tests read the fields
 * of each ScriptLine or the text of a ScriptError, while run tests read the exit code and the two
 * output streams. A line refused by the parser ends the run with code 2 before a save folder
 * appears; a line that fails during play gives code 1 and the lines after it still run.
 * WriteQuietSave must come before RunScript in the same folder, because the program starts from
 * the save it finds there.
 */
#include "app/game_script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_ruvi.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

using test::RunResult;
using test::RunRuvi;

TEST(GameScript, EveryCommandReadsBack) {
    const GameScript script = ParseGameScript(
        "# a comment\n\nwait 1.5\nwait 3 frames\ntap 540 960\ntap HudCanvas/Hud/Money\n"
        "swipe 0 1000 1080 1000 6\nkey Alt+Enter\nscreenshot shot.png\nprint money  # trailing comment\n"
        "wheel 540 1200 down 2.5\nwheel 100 200 left\n",
        "run.txt");
    // The text has twelve lines, but the comment and the blank line yield no entry, which leaves
    // ten.
    ASSERT_EQ(script.lines.size(), 10u);
    EXPECT_EQ(script.lines[0].kind, ScriptLine::Kind::WaitSeconds);
    EXPECT_EQ(script.lines[0].line, 3);
    // Both `wait N frames` and the last number of a swipe land in `frames`, hence the 3 here and
    // the 6 at entry 4.
    EXPECT_EQ(script.lines[1].frames, 3);
    EXPECT_EQ(script.lines[2].from, (Vec2{540, 960}));
    EXPECT_EQ(script.lines[3].text, "HudCanvas/Hud/Money");
    EXPECT_EQ(script.lines[4].frames, 6);
    EXPECT_EQ(script.lines[5].key, Key::Enter);
    EXPECT_TRUE(script.lines[5].alt);
    EXPECT_EQ(script.lines[6].text, "shot.png");
    // The trailing comment and the spaces before it are cut off, so the query is exactly "money".
    EXPECT_EQ(script.lines[7].text, "money");
    EXPECT_EQ(script.lines[8].kind, ScriptLine::Kind::Wheel);
    EXPECT_EQ(script.lines[8].from, (Vec2{540, 1200}));
    // The direction word picks the axis and the sign: `down 2.5` becomes (0, -2.5) and `left`
    // without a number becomes (-1, 0).
    EXPECT_EQ(script.lines[8].wheel, (Vec2{0, -2.5f})) << "down rolls towards the player";
    EXPECT_EQ(script.lines[9].wheel, (Vec2{-1, 0})) << "one notch unless told";
}

TEST(GameScript, ABadLineIsAnErrorNamingTheLine) {
    // Each message is a fragment to be found in the error, not its full text. The wheel cases
    // probe both ends of the range: 0 notches is too few and 101 too many.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 3", "'jump' is not a command"},          {"wait", "wait takes game seconds"},
        {"wait -2", "wait takes game seconds above 0"}, {"wait 2 hours", "wait takes game seconds"},
        {"tap 2000 10", "outside the game view"},       {"tap 1 2 3", "tap takes a point"},
        {"swipe 0 0 10", "swipe takes two points"},     {"swipe 0 0 10 10 0", "a swipe lasts a whole number of frames"},
        {"key F13", "'F13' is not a key of the game"},  {"print luck", "print takes one of: money"},
        {"screenshot shot.bmp", "must end in .png"},    {"screenshot /no/such/folder/shot.png", "there is no folder"},
        {"wheel 540 1200", "wheel takes a point"},      {"wheel 540 1200 sideways", "is not a wheel direction"},
        {"wheel 540 1200 down 0", "notches above 0"},   {"wheel 540 5000 up", "outside the game view"},
        {"wheel 540 1200 up 101", "at most 100"},
    };
    for (const auto& c : cases) {
        try {
            ParseGameScript(std::string("wait 1\n") + c.line + "\n", "run.txt");
            // Reached only if the parser accepted the line. ADD_FAILURE does not leave the test,
            // so the remaining cases are still tried.
            ADD_FAILURE() << c.line << " was taken";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("run.txt:2: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(GameScript, EveryBadLineIsListedAndNothingRuns) {
    const test::TempFolder folder;
    // Two bad lines with a good one between them: finding both in one run shows that parsing
    // carries on after the first error.
    folder.Write("run.txt", "wait 1\nhop\nprint money\nkey Tab\n");
    const RunResult run =
        RunRuvi({"--headless", "--data-dir", (folder / "save").string(), "--script", (folder / "run.txt").string()});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("run.txt:2: 'hop' is not a command"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("run.txt:4: 'Tab' is not a key"), std::string::npos) << run.err;
    // The test never makes this folder itself, so its absence shows that the program stopped
    // before it set up its data.
    EXPECT_FALSE(fs::exists(folder / "save")) << "nothing ran";
}

TEST(GameScript, AScriptOpensAScreenTakesAPictureAndPrints) {
    const test::TempFolder folder;
    const std::string shot = (folder / "keys.png").string();
    // Outside a consent region: no consent question over the screens of the script.
    fs::create_directories(folder / "save");
    folder.Write("save/ads.json", R"({"consentRegion": false})");
    // The half-second waits give the screen time to open or close before `print popup` looks at
    // it. `print paused` follows its key with no wait, so the pause has to show by the very next
    // command.
    folder.Write("run.txt", "wait 0.5\nkey F1\nwait 0.5\nprint popup\nscreenshot " + shot +
                                "\nkey Escape\nwait 0.5\nprint popup\nkey P\nprint paused\nprint level\n");
    const RunResult run =
        RunRuvi({"--headless", "--data-dir", (folder / "save").string(), "--script", (folder / "run.txt").string()});
    // ASSERT, because after a failed run the picture may be missing, and file_size below throws
    // for a file that does not exist.
    ASSERT_EQ(run.code, 0) << run.err;
    // One search string holds all four answers, so it checks their order and that nothing is
    // printed between them.
    EXPECT_NE(run.out.find("popup: Keys\npopup: none\npaused: yes\nlevel: 1\n"), std::string::npos) << run.out;
    EXPECT_GT(fs::file_size(shot), 10000u);
    EXPECT_NE(run.out.find("game seconds: "), std::string::npos) << "the summary follows";
}

// A save past the guide's intro and outside a consent region: nothing covers what a script taps.
void WriteQuietSave(const test::TempFolder& folder) {
    fs::create_directories(folder / "save");
    folder.Write("save/ads.json", R"({"consentRegion": false})");
    folder.Write("save/tutorial.json", R"({"tutorials": {"Intro": true}})");
}

// Writes the script next to the save folder and runs the program on both. The save is left as it
// is, so a caller that needs the quiet start calls WriteQuietSave first, and a second call in the
// same folder would start from what the first run left behind.
RunResult RunScript(const test::TempFolder& folder, const std::string& script) {
    folder.Write("run.txt", script);
    return RunRuvi({"--headless", "--data-dir", (folder / "save").string(), "--script", (folder / "run.txt").string()});
}

TEST(GameScript, QuotesClicksQueriesAndExpectationsReadBack) {
    // A # starts a comment only outside quotes: the third line loses its comment, while the last
    // keeps `a # in quotes` whole.
    const GameScript script = ParseGameScript(
        "tap \"Money Box\"\nclick 540 1300\nclick \"ScreensCanvas/Open Chest 1/Panel\"  # a path with spaces\n"
        "expect PlayerEventItem/Quest\nexpect no Map\nprint text HudCanvas/Hud/Money\nprint tree\nprint quest\n"
        "print bonuses\nprint fishnet\nprint chests\ntap \"a # in quotes\"\n",
        "run.txt");
    ASSERT_EQ(script.lines.size(), 12u);
    EXPECT_EQ(script.lines[0].kind, ScriptLine::Kind::TapObject);
    EXPECT_EQ(script.lines[0].text, "Money Box");
    EXPECT_EQ(script.lines[1].kind, ScriptLine::Kind::ClickPoint);
    EXPECT_EQ(script.lines[1].from, (Vec2{540, 1300}));
    EXPECT_EQ(script.lines[2].kind, ScriptLine::Kind::ClickObject);
    EXPECT_EQ(script.lines[2].text, "ScreensCanvas/Open Chest 1/Panel");
    EXPECT_EQ(script.lines[3].kind, ScriptLine::Kind::Expect);
    EXPECT_FALSE(script.lines[3].absent);
    // The word `no` moves into this flag and out of the name, so `text` holds just "Map".
    EXPECT_TRUE(script.lines[4].absent);
    EXPECT_EQ(script.lines[4].text, "Map");
    EXPECT_EQ(script.lines[5].kind, ScriptLine::Kind::PrintText);
    EXPECT_EQ(script.lines[5].text, "HudCanvas/Hud/Money");
    EXPECT_EQ(script.lines[6].kind, ScriptLine::Kind::PrintTree);
    // `print text` and `print tree` have kinds of their own, while entries 7 to 10 (quest,
    // bonuses, fishnet, chests) share the plain Print kind.
    for (std::size_t i = 7; i < 11; ++i) EXPECT_EQ(script.lines[i].kind, ScriptLine::Kind::Print);
    EXPECT_EQ(script.lines[11].text, "a # in quotes");

    // `expect no` is read as a negation whose name is missing, not as an object called "no", and
    // an empty quoted name counts as no target at all.
    const struct {
        const char* line;
        const char* message;
    } bad[] = {
        {"tap \"Money Box", "a quote is not closed"}, {"click", "click takes a point"},
        {"expect", "expect takes the name"},          {"expect no", "expect takes the name"},
        {"print text", "print takes one of"},         {"tap \"\"", "tap takes a point"},
    };
    for (const auto& c : bad) {
        try {
            ParseGameScript(std::string(c.line) + "\n", "run.txt");
            ADD_FAILURE() << c.line << " was taken";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("run.txt:1: ") + c.message), std::string::npos)
                << e.what();
        }
    }
}

TEST(GameScript, ALineThatCannotBeDoneIsAnErrorNamingItAndTheScriptGoesOnToItsSummary) {
    const test::TempFolder folder;
    WriteQuietSave(folder);
    const RunResult run = RunScript(folder,
                                    "wait 0.2\ntap NoSuchButton\nexpect Map\nexpect no PlayerEventItem/Quest\n"
                                    "print text NoSuchText\nprint level\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("run.txt:2: there is no UI object 'NoSuchButton' on screen now"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("run.txt:3: 'Map' was expected on screen"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("run.txt:4: 'PlayerEventItem/Quest' is on screen"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("run.txt:5: there is no UI object 'NoSuchText'"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("level: 1\n"), std::string::npos) << "the lines after them ran: " << run.out;
    EXPECT_NE(run.out.find("game seconds: "), std::string::npos) << "the summary follows";
}

TEST(GameScript, AScriptSeesTheUiTheQuestAndTheTimersOnScreen) {
    const test::TempFolder folder;
    WriteQuietSave(folder);
    // The panel is expected to be absent before the click and its OK button present half a second
    // after it, so an already open screen cannot pass for one the click opened.
    const RunResult run = RunScript(folder,
                                    "wait 1\nexpect PlayerEventItem/Quest\nexpect no Quest/Panel\nprint quest\n"
                                    "print bonuses\nprint fishnet\nprint chests\nprint text HudCanvas/Hud/Money\n"
                                    "click PlayerEventItem/Quest\nwait 0.5\nprint popup\nexpect Quest/Panel/Body/OK\n"
                                    "print tree\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("quest: number 1, type FISH, progress 0/10\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("bonuses: gold off, fish value off, crit off\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("fishnet: 0.00 of "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("chests: 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("text HudCanvas/Hud/Money: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("popup: Quest\n"), std::string::npos) << "a click opens the quest screen: " << run.out;
    // The tree: one line per object on screen with its path, rectangle and text.
    EXPECT_NE(run.out.find("HudCanvas/Hud/EventStrip/Content/PlayerEventItem/Quest  "), std::string::npos) << run.out;
    // The two spaces end the path, so a longer path that merely begins the same way does not
    // satisfy the search.
    EXPECT_NE(run.out.find("ScreensCanvas/Quest/Panel/Body/OK  "), std::string::npos) << run.out;
}

TEST(GameScript, FiftyClicksOnTheQuestScreensOkOverTheWaterCatchNoFish) {
    const test::TempFolder folder;
    WriteQuietSave(folder);
    std::string script = "wait 1\nprint wave\n";
    for (int i = 0; i < 50; ++i) {
        // Each round opens the screen, proves it is open and closes it again. Without the
        // `expect`, a click that opened nothing could go unnoticed; with it, the run ends with
        // code 1.
        script += "click PlayerEventItem/Quest\nwait 0.25\nexpect Quest/Panel/Body/OK\nclick Quest/Panel/Body/OK\nwait 0.25\n";
    }
    script += "print popup\nprint wave\n";
    const RunResult run = RunScript(folder, script);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("fish caught: 0\n"), std::string::npos) << run.out;
    // The wave is read before and after the fifty rounds and must still be 1, and `popup: none`
    // shows that the last click on OK closed its screen.
    EXPECT_NE(run.out.find("wave: 1\npopup: none\nwave: 1\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ruvi
