// Cost of the money text the HUD redraws many times per frame: a remembered amount, an amount
// never seen before, and a bare snprintf of the same number for scale.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "state/util.h"

namespace ruvi {
namespace {

constexpr double SHOWN = 5432.1;  // "$5.43 K"

// range(0) other amounts sit in front of the one asked for; 200 is a full cache, where the walk
// passes every other entry before it finds the match.
void BM_MainResourceToStringHit(benchmark::State& state) {
    Util::ClearCache();
    for (int64_t i = 0; i < state.range(0); ++i) Util::MainResourceToString(10000.0 + static_cast<double>(i) * 1000.0);
    Util::MainResourceToString(SHOWN);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::MainResourceToString(SHOWN));
    }
}
BENCHMARK(BM_MainResourceToStringHit)->Arg(200)->Arg(0);

// Every call shows a new amount (one more thousandth of "K"), so it walks the whole full cache,
// drops the oldest entry and builds a new text.
void BM_MainResourceToStringMiss(benchmark::State& state) {
    Util::ClearCache();
    double value = 1000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::MainResourceToString(value));
        value = value >= 999000.0 ? 1000.0 : value + 1.0;
    }
}
BENCHMARK(BM_MainResourceToStringMiss);

void BM_SnprintfSameNumber(benchmark::State& state) {
    char text[32];
    double shown = SHOWN;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shown);
        const float scaled = static_cast<float>(static_cast<int>(shown)) / 1000.0f;
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "$%.2f K", static_cast<double>(scaled)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SnprintfSameNumber);

}  // namespace
}  // namespace ruvi
