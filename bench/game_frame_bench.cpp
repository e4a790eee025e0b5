// A full frame of the game against the 16.7 ms budget of 60 Hz: every system of the fishing
// scene, the HUD and the wave panel, with 60 live fish, on the headless backend with the shipped
// content and art and a fresh data folder ($RUVI_BENCH_DIR when set, else the system temp folder).
// Measured: the frame step with its draw list but no rasterising (what a headless run costs), and
// the same frame rasterised offscreen by SDL's software renderer (a window's worst case). Nobody
// swipes: catches and their saves are measured in hit_fish_bench.
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/game_session.h"
#include "platform/headless/headless_backend.h"
#include "scene/fish_spawn_system.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LIVE_FISH = 60;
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

    explicit BenchGame(bool rasteriseEveryFrame)
        : backend(BackendOptions(rasteriseEveryFrame)), session(ShippedPaths(folder.path), "en-US", backend) {
        // The HUD restores the state in the first frame; the spawners bring the first fish.
        for (int frame = 0; frame < 600 && LiveFish() == 0; ++frame) session.GetEngine().RunFrame();
        if (LiveFish() == 0) throw std::runtime_error("no fish came into the water in ten seconds");
        for (int frame = 0; frame < 600 && LiveFish() < LIVE_FISH; ++frame) Frame();
        if (LiveFish() < LIVE_FISH) throw std::runtime_error("the water did not fill with fish");
    }

    std::size_t LiveFish() { return session.Assets().fishSet.items.size(); }

    // One frame, the spawners told to bring back the fish that swam out of the last one (two
    // stores: they spawn within the frame, as they would on their own rhythm).
    void Frame() {
        const std::size_t missing = LIVE_FISH - std::min(LiveFish(), LIVE_FISH);
        FishSpawnSystem& left = *session.Fishing().leftSpawner;
        FishSpawnSystem& right = *session.Fishing().rightSpawner;
        left.timer = left.duration * static_cast<float>(missing / 2);
        right.timer = right.duration * static_cast<float>(missing - missing / 2);
        session.GetEngine().RunFrame();
    }
};

void RunFrames(benchmark::State& state, bool rasterise) {
    BenchGame game(rasterise);
    std::size_t fishSeen = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        game.Frame();
        fishSeen += game.LiveFish();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["live_fish"] = static_cast<double>(fishSeen) / frames;
    state.counters["budget_pct"] = 100 * seconds / frames / FRAME_BUDGET_SECONDS;
}

void GameFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(GameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void GameFrameRasterised(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(GameFrameRasterised)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvi
