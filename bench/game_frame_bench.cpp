// A full frame of the game against the 16.7 ms budget of 60 Hz: every system of the fishing
// scene, the HUD and the wave panel, with 60 live fish, on the headless backend with the shipped
// content and art and a fresh data folder ($RUVI_BENCH_DIR when set, else the system temp folder).
// Measured: the frame step with its draw list but no rasterising (what a window's frame costs
// before SDL draws it), the frame of a headless run (no draw list), and the same frame rasterised
// offscreen by SDL's software renderer (a window's worst case); and the headless frame with 60,
// 600 and 6,000 fish, to show how it grows with the crowd. Nobody swipes: catches and their saves
// are measured in hit_fish_bench.
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/fish_crowd.h"
#include "app/game_session.h"
#include "platform/headless/headless_backend.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;

// A fresh folder for the run's save files, removed afterwards.
struct BenchFolder {
    fs::path path;
    BenchFolder() {
        const char* chosen = std::getenv("RUVI_BENCH_DIR");
        const fs::path parent = chosen != nullptr ? fs::path(chosen) : fs::temp_directory_path();
        std::string pattern = (parent / "ruvi-frame-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
};

AppPaths ShippedPaths(const fs::path& dataDir) {
    AppPaths paths;
    paths.contentDir = fs::path(RUVI_SOURCE_DIR) / "content";
    paths.assetsDir = fs::path(RUVI_SOURCE_DIR) / "assets";
    paths.dataDir = dataDir;
    return paths;
}

// What each measured frame does after its step.
enum class FrameKind {
    Headless,    // nothing more: a headless run between screenshots
    DrawList,    // builds the draw list, as a window does before SDL draws it
    Rasterised,  // and SDL's software renderer draws it offscreen
};

HeadlessOptions BackendOptions(bool rasteriseEveryFrame) {
    HeadlessOptions options;
    options.artDirectory = RUVI_SOURCE_DIR "/assets/art";
    options.packageId = RUVI_PACKAGE_ID;
    options.rasteriseEveryFrame = rasteriseEveryFrame;
    return options;
}

// The game restored from a fresh save, with fish in the water. The folder goes last.
struct BenchGame {
    BenchFolder folder;
    HeadlessBackend backend;
    GameSession session;

    std::size_t liveFish;

    BenchGame(FrameKind kind, std::size_t fish)
        : backend(BackendOptions(kind == FrameKind::Rasterised)),
          session(ShippedPaths(folder.path), "en-US", backend),
          liveFish(fish) {
        // The HUD restores the state in the first frame; the spawners bring the first fish.
        for (int frame = 0; frame < 600 && LiveFish() == 0; ++frame) session.GetEngine().RunFrame();
        if (LiveFish() == 0) throw std::runtime_error("no fish came into the water in ten seconds");
        for (int frame = 0; frame < 600 && LiveFish() < liveFish; ++frame) Frame();
        if (LiveFish() < liveFish) throw std::runtime_error("the water did not fill with fish");
    }

    std::size_t LiveFish() { return ruvi::LiveFish(session); }

    // One frame, the spawners told to bring back the fish that swam out of the last one.
    void Frame() {
        RefillFishCrowd(session, liveFish);
        session.GetEngine().RunFrame();
    }
};

void RunFrames(benchmark::State& state, FrameKind kind) {
    BenchGame game(kind, static_cast<std::size_t>(state.range(0)));
    std::size_t fishSeen = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        game.Frame();
        if (kind == FrameKind::DrawList) {
            benchmark::DoNotOptimize(game.session.GetEngine().LastDrawList().Commands().data());
        }
        fishSeen += game.LiveFish();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["live_fish"] = static_cast<double>(fishSeen) / frames;
    state.counters["budget_pct"] = 100 * seconds / frames / FRAME_BUDGET_SECONDS;
}

void GameFrame(benchmark::State& state) { RunFrames(state, FrameKind::DrawList); }
BENCHMARK(GameFrame)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond)->UseRealTime();

void GameFrameHeadless(benchmark::State& state) { RunFrames(state, FrameKind::Headless); }
BENCHMARK(GameFrameHeadless)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond)->UseRealTime();

void GameFrameRasterised(benchmark::State& state) { RunFrames(state, FrameKind::Rasterised); }
BENCHMARK(GameFrameRasterised)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvi
