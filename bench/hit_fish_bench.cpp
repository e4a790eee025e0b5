// What the money save costs a catch: one killing HitFish on the real file stores (the reward
// rewrites prefs.json atomically with fsync), beside a bare atomic write of the same bytes.
// The folder is $RUVI_BENCH_DIR when set, else the system temp folder. Rates are wall-clock:
// the cost is the wait for fsync, not CPU.
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/seeded_random_source.h"
#include "platform/services/system_clock.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/file_preference_store.h"
#include "platform/stores/file_save_store.h"
#include "state/content/content_loader.h"
#include "state/fish_body.h"
#include "state/player_state.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

fs::path MakeBenchFolder() {
    const char* chosen = std::getenv("RUVI_BENCH_DIR");
    const fs::path parent = chosen != nullptr ? fs::path(chosen) : fs::temp_directory_path();
    std::string pattern = (parent / "ruvi-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

// A restored game on file stores in a fresh folder, removed afterwards.
struct BenchGame {
    BenchGame()
        : folder(MakeBenchFolder()),
          content(LoadContent(RUVI_SOURCE_DIR "/content", RUVI_SOURCE_DIR "/assets")),
          storeFolder(folder, SharedSystemClock()),
          saveStore(storeFolder),
          preferences(storeFolder),
          random(1) {
        if (!content.config) throw std::runtime_error("the content does not load");
        state = std::make_unique<PlayerState>(
            *content.config, StateServices{&saveStore, &preferences, &settings, &random, &clock});
        state->RestoreState();
        // A kind that is not the goal of the first wave, so a catch pays and saves money only.
        const FishConfig* goal = &state->GetWave().GetGoalFish(*content.config).fishConfig;
        for (const FishTemplate& fish : content.config->fishes) {
            if (&fish.fishConfig != goal) prey = &fish.fishConfig;
        }
        if (prey == nullptr) throw std::runtime_error("the content has a single fish kind");
    }
    ~BenchGame() {
        state.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    ContentLoadResult content;
    StoreFolder storeFolder;
    FileSaveStore saveStore;
    FilePreferenceStore preferences;
    InMemoryRemoteSettings settings;
    SeededRandomSource random;
    SystemClock clock;
    std::unique_ptr<PlayerState> state;
    const FishConfig* prey = nullptr;
};

void BM_KillingHitFishWithMoneySave(benchmark::State& bench) {
    BenchGame game;
    FishBody fish;
    fish.fishConfig = game.prey;
    for (auto _ : bench) {
        fish.lives = 1e-9;  // any hit kills
        game.state->HitFish(fish);
    }
    bench.SetItemsProcessed(bench.iterations());
    bench.counters["prefs_bytes"] =
        static_cast<double>(game.preferences.Values().dump(2).size() + 1);
}
BENCHMARK(BM_KillingHitFishWithMoneySave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BareAtomicWriteOfTheSameBytes(benchmark::State& bench) {
    BenchGame game;
    FishBody fish;
    fish.fishConfig = game.prey;
    fish.lives = 1e-9;
    game.state->HitFish(fish);
    const std::string bytes = game.preferences.Values().dump(2) + "\n";
    const fs::path target = game.folder / FilePreferenceStore::FILE_NAME;
    for (auto _ : bench) WriteFileAtomically(target, bytes);
    bench.SetItemsProcessed(bench.iterations());
    bench.counters["prefs_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BareAtomicWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace ruvi
