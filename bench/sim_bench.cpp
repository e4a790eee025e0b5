// How fast the balance simulator plays: ten hours of each profile on the shipped content, one
// core. The "speed" counter is game seconds per wall second (10,000 means ten hours in 3.6 s).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "sim/simulator.h"
#include "state/content/content_loader.h"

namespace ruvi {
namespace {

constexpr double TEN_HOURS = 10 * 3600;

std::unique_ptr<GlobalConfig> ShippedContent() {
    ContentLoadResult loaded = LoadContent(RUVI_SOURCE_DIR "/content", RUVI_SOURCE_DIR "/assets");
    if (!loaded.problems.empty()) throw std::runtime_error(loaded.problems.front().ToString());
    return std::move(loaded.config);
}

void BM_SimulateTenHours(benchmark::State& bench, const char* profile) {
    double played = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        auto config = ShippedContent();  // a fresh config: the state assigns ids into it
        auto sim = std::make_unique<Simulator>(*config, *PlayerProfile::Find(profile), 1);
        bench.ResumeTiming();
        sim->RunUntil(TEN_HOURS);
        played += sim->Now();
        benchmark::DoNotOptimize(sim->State().mainResource);
        bench.PauseTiming();
        sim.reset();
        bench.ResumeTiming();
    }
    bench.counters["speed"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_SimulateTenHours, active, "active")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SimulateTenHours, casual, "casual")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SimulateTenHours, idle, "idle")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvi
