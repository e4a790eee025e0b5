/*
 * Plays the real game without a window, with the autoplay bot as the player, and checks what comes
 * out: the summary, the saved progress, the drawn picture and the handling of bosses. One test
 * goes through the command line; the others build a GameSession on a HeadlessBackend and step it
 * themselves. In each step the bot acts on the backend's pointer first, then the engine runs one
 * frame. The backend and the data folder must outlive the session, so they are declared before it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <sstream>

#include "app/autoplay_bot.h"
#include "app/command_line.h"
#include "app/game_session.h"
#include "hud/game_menu.h"
#include "hud/wave_panel.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/draw_list.h"
#include "scene/fish.h"
#include "state/util.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

// A fresh data folder, removed at the end.
struct TempFolder {
    // Only chooses a name and clears what an earlier process with the same id may have left there.
    // The folder itself is not created, so a run starts with no save at all.
    TempFolder() {
        static std::atomic<int> counter{0};
        path = fs::temp_directory_path() / ("ruvi-run-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path);
    }
    ~TempFolder() {
        // A failed removal must not throw out of the destructor, which would end the test program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// Content and assets are the ones in the source tree and are shared by the tests; only the data
// folder differs from test to test.
AppPaths ShippedPaths(const fs::path& dataDir) {
    AppPaths paths;
    paths.contentDir = fs::path(RUVI_SOURCE_DIR) / "content";
    paths.assetsDir = fs::path(RUVI_SOURCE_DIR) / "assets";
    paths.dataDir = dataDir;
    return paths;
}

HeadlessOptions BackendOptions(std::uint32_t seed) {
    HeadlessOptions options;
    options.artDirectory = RUVI_SOURCE_DIR "/assets/art";
    options.seed = seed;
    return options;
}

// The summary without its wall-time line, which is the one line a machine changes.
std::string SummaryOfRun(const fs::path& dataDir, const char* seconds, const char* seed) {
    // The command runs inside the test process and writes to these streams, so no output has to be
    // collected from another program.
    std::ostringstream out, err;
    const int code = RunCommandLine(
        {"--headless", "--autoplay", "--seconds", seconds, "--seed", seed, "--data-dir", dataDir.string()}, out, err);
    EXPECT_EQ(code, 0) << err.str();
    std::string summary = out.str();
    // Cuts from the label to the end of the text. The label has to be there: without it find gives
    // npos and erase throws.
    summary.erase(summary.find("wall time:"));
    return summary;
}

// Plays with the bot until `done` holds or `seconds` of game time have passed.
template <class Done>
void PlayUntil(GameSession& session, HeadlessBackend& backend, double seconds, Done done) {
    // The bot lives for one call, so a second PlayUntil on the same session starts with a new one.
    AutoplayBot bot(session);
    // The condition is tested before each frame, so no frame runs when it already holds.
    for (double played = 0; played < seconds && !done(); played += backend.FrameTime()) {
        // The input has to be in place before the frame that reads it.
        bot.BeforeFrame(backend.Pointer());
        session.GetEngine().RunFrame();
    }
}

TEST(HeadlessRun, TheSameSeedOnTheSameSaveGivesTheSameSummary) {
    // Two folders, because the first run leaves a save behind and a second run on it would start
    // from another state.
    TempFolder first, second;
    const std::string a = SummaryOfRun(first.path, "12", "7");
    const std::string b = SummaryOfRun(second.path, "12", "7");
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("game seconds: 12.00"), std::string::npos) << a;
    // 12 seconds at 60 frames a second are 720 frames.
    EXPECT_NE(a.find("frames: 720"), std::string::npos) << a;
    // Two runs in which nothing happened would also be equal, so the comparison counts only if
    // fish were caught.
    EXPECT_EQ(a.find("fish caught: 0\n"), std::string::npos) << "the bot catches fish\n" << a;
}

TEST(HeadlessRun, ARestartContinuesWhereThePlayerWas) {
    TempFolder save;
    double money = 0;
    int level = 0, wave = 0;
    {
        // The block ends the first session before the second one opens the same folder, so what
        // was still waiting to be saved is written by then.
        HeadlessBackend backend(BackendOptions(3));
        GameSession session(ShippedPaths(save.path), "en-US", backend);
        PlayUntil(session, backend, 120, [&] { return session.State().waveNumber >= 1; });
        // Waves count from 0, so 1 is the second. If the bot did not get there, the checks below
        // would compare a fresh game with a fresh game.
        ASSERT_GE(session.State().waveNumber, 1) << "the bot reaches the second wave";
        money = session.State().mainResource;
        level = session.State().levelNumber;
        wave = session.State().waveNumber;
    }
    // Another seed than before, so an equal state comes from the save and not from repeating the
    // same random numbers.
    HeadlessBackend backend(BackendOptions(4));
    GameSession session(ShippedPaths(save.path), "en-US", backend);
    session.GetEngine().RunFrame();  // the HUD restores the state in its first frame
    EXPECT_EQ(session.State().mainResource, money);
    EXPECT_EQ(session.State().levelNumber, level);
    EXPECT_EQ(session.State().waveNumber, wave);
    EXPECT_EQ(session.State().waveProgress, 0) << "progress within a wave starts afresh";
}

TEST(HeadlessRun, AfterHalfAMinuteTheScreenShowsFishBoatCountersAndWaves) {
    TempFolder save;
    HeadlessBackend backend(BackendOptions(5));
    GameSession session(ShippedPaths(save.path), "en-US", backend);
    // The condition never holds, so the full 30 seconds are played.
    PlayUntil(session, backend, 30, [] { return false; });

    const GlobalConfig& config = session.Config();
    // Counts uncaught fish between the two swimming lines, with half a unit of slack at either
    // line, and within half the view's width of the middle.
    auto fishInTheBand = [&] {
        int count = 0;
        for (const Fish* fish : session.Assets().fishSet.items) {
            const Vec3 at = fish->GetTransform().Position();
            if (!fish->isCaught && at.y <= config.swimingLine + 0.5f && at.y >= config.swimingBottomLine - 0.5f &&
                std::abs(at.x) < FishingLayout::ViewHalfWidth()) {
                ++count;
            }
        }
        return count;
    };
    // The bot may just have caught every fish in view; the spawners bring more within a few seconds.
    PlayUntil(session, backend, 4, [&] { return fishInTheBand() > 0; });
    EXPECT_GE(fishInTheBand(), 1);

    // Names and texts are gathered from the last frame's draw list, which tells what was drawn
    // without comparing pixels.
    std::set<std::string> art, texts;
    for (const DrawSprite* sprite : session.GetEngine().LastDrawList().All<DrawSprite>()) art.insert(sprite->art);
    for (const DrawText* text : session.GetEngine().LastDrawList().All<DrawText>()) texts.insert(text->utf8);
    EXPECT_TRUE(art.contains(config.boats[static_cast<size_t>(session.State().boatLevel)].art));
    EXPECT_TRUE(art.contains("fisherman"));
    EXPECT_TRUE(art.contains("icon_money"));
    // The current wave may or may not be a boss wave, so either badge will do.
    EXPECT_TRUE(art.contains("badge") || art.contains("badge_boss"));
    // The expected text is made by the formatter from the present amount, so the check holds for
    // whatever the bot has earned.
    EXPECT_TRUE(texts.contains(Util::MainResourceToString(session.State().mainResource)));

    const fs::path shot = save.path / "shot.png";
    ASSERT_TRUE(session.GetEngine().SaveScreenshot(shot.string()));
    EXPECT_GT(fs::file_size(shot), 10000u);
}

TEST(HeadlessRun, TheBotRetriesAnEscapedBossOnlyOnceItHasLeftTheWater) {
    TempFolder save;
    HeadlessBackend backend(BackendOptions(3));
    GameSession session(ShippedPaths(save.path), "en-US", backend);
    // The first frame restores the saved state, so the boss wave has to be set up after it or it
    // would be overwritten.
    session.GetEngine().RunFrame();
    PlayerState& state = session.State();
    state.waveNumber = 3;  // the first level's boss wave
    ASSERT_TRUE(state.GetWave().isBoss);
    state.isBossSpawned = false;
    state.bossTime = 1;
    session.Waves()->OnNextLevel();

    AutoplayBot bot(session);
    std::size_t mostSwimming = 0;
    int bossesSeen = 0;
    // A boss is counted when the pointer changes to another one. It turns null when there is no
    // current boss, so a new boss counts even if it gets the address of the old one.
    const FishBody* lastBoss = nullptr;
    // 600 frames are ten seconds of game.
    for (int frame = 0; frame < 600; ++frame) {
        bot.BeforeFrame(backend.Pointer());
        session.GetEngine().RunFrame();
        std::size_t swimming = 0;
        for (Fish* fish : session.Assets().fishSet.items) {
            // An escaping boss stays in the set after the state has let go of it, so the count
            // goes over the fish themselves and not over state.bossFish.
            if (!fish->fishConfig->isBoss || fish->isCaught) continue;
            // Set again in every frame, which covers each new boss as soon as it appears and
            // undoes any damage.
            fish->lives = 1e12;  // out of the bot's reach: every boss escapes
            ++swimming;
        }
        mostSwimming = std::max(mostSwimming, swimming);
        if (state.bossFish != nullptr && state.bossFish != lastBoss) ++bossesSeen;
        lastBoss = state.bossFish;
    }
    EXPECT_GE(bossesSeen, 3) << "each escape is retried";
    // The highest count of any frame: 2 would mean that a retry came while the old boss was still
    // in the water, 0 that no boss came at all.
    EXPECT_EQ(mostSwimming, 1u) << "a retry never brings a second boss beside the one escaping";
}

}  // namespace
}  // namespace ruvi
