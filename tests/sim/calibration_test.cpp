#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "app/autoplay_bot.h"
#include "app/game_session.h"
#include "platform/headless/headless_backend.h"
#include "shipped_content.h"
#include "sim/simulator.h"
#include "state/fish_body.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

// Game seconds of the comparison: long enough for a few levels and upgrades, short for CI.
constexpr double SECONDS = 100;
constexpr int SIM_SEEDS = 6;

// How far the simulator may stray from the game (see the README's calibration figures).
constexpr double CATCH_TOLERANCE = 0.12;
constexpr double EARNED_TOLERANCE = 0.35;
constexpr int LEVEL_TOLERANCE = 1;

struct Outcome {
    double caught = 0;
    double earned = 0;  // paid by catches
    double level = 0;
    double fishingSeconds = 0;  // game time with no screen open over the water
};

// Counts the catches and what they pay while the bot plays; chests and quests pay as the
// screens the bot opens allow, which is the policy's business, not the water's.
struct Tally : IMainResourceObserver, IFishDamageObserver {
    void OnMainResourceChange(double value) override {
        if (value > 0) lastPaid = value;
    }
    // A catch pays just before its fish-damage notification.
    void OnFishDamage(double, FishBody& fish) override {
        if (fish.lives > 0) return;
        ++caught;
        earned += lastPaid;
    }
    double lastPaid = 0;
    double earned = 0;
    double caught = 0;
};

Outcome PlayTheHeadlessGame(std::uint32_t seed) {
    static std::atomic<int> counter{0};
    const fs::path data =
        fs::temp_directory_path() / ("ruvi-calibration-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(data);
    Outcome outcome;
    {
        AppPaths paths;
        paths.contentDir = fs::path(RUVI_SOURCE_DIR) / "content";
        paths.assetsDir = fs::path(RUVI_SOURCE_DIR) / "assets";
        paths.dataDir = data;
        HeadlessOptions options;
        options.artDirectory = RUVI_SOURCE_DIR "/assets/art";
        options.seed = seed;
        HeadlessBackend backend(options);
        GameSession session(paths, "en-US", backend);
        Tally tally;
        session.State().mainResourceObservers.Add(&tally);
        session.State().fishDamageObservers.Add(&tally);
        AutoplayBot bot(session);
        double fishing = 0;
        for (double played = 0; played < SECONDS; played += backend.FrameTime()) {
            bot.BeforeFrame(backend.Pointer());
            session.GetEngine().RunFrame();
            const PopupStack* popups = PopupStack::Find(session.GetScene());
            if (popups == nullptr || !popups->AnyOpen()) fishing += backend.FrameTime();
        }
        session.State().mainResourceObservers.Remove(&tally);
        session.State().fishDamageObservers.Remove(&tally);
        outcome = {tally.caught, tally.earned, static_cast<double>(session.State().bestLevel), fishing};
    }
    fs::remove_all(data);
    return outcome;
}

// The simulator has no screens: it fishes for as long as the game's bot could.
Outcome SimulateTheBot(double seconds) {
    Outcome mean;
    for (int seed = 1; seed <= SIM_SEEDS; ++seed) {
        Simulator sim(test::ShippedContent(), *PlayerProfile::Find("bot"), static_cast<std::uint32_t>(seed));
        sim.RunUntil(seconds);
        mean.caught += static_cast<double>(sim.Timeline().caught) / SIM_SEEDS;
        mean.earned += sim.Timeline().earnedFromFish / SIM_SEEDS;
        mean.level += static_cast<double>(sim.State().bestLevel) / SIM_SEEDS;
    }
    return mean;
}

TEST(Calibration, TheSimulatedBotCatchesEarnsAndTravelsLikeTheHeadlessGameWhileItFishes) {
    const Outcome game = PlayTheHeadlessGame(1);
    const Outcome sim = SimulateTheBot(game.fishingSeconds);
    ASSERT_GT(game.caught, 0);
    EXPECT_NEAR(sim.caught / game.caught, 1, CATCH_TOLERANCE) << "game " << game.caught << ", sim " << sim.caught;
    EXPECT_NEAR(sim.earned / game.earned, 1, EARNED_TOLERANCE) << "game " << game.earned << ", sim " << sim.earned;
    EXPECT_NEAR(sim.level, game.level, LEVEL_TOLERANCE) << "best level";
    RecordProperty("fishingSeconds", std::to_string(game.fishingSeconds));
}

}  // namespace
}  // namespace ruvi
