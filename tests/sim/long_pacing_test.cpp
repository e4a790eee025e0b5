#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shipped_content.h"
#include "sim/sim_report.h"
#include "sim/simulator.h"

namespace ruvi {
namespace {

constexpr double MINUTE = 60, HOUR = 3600;
constexpr double LONG_RUN = 100 * HOUR;

// One hundred hours of a profile and seed. ctest runs every test in a process of its own, so each
// run is played once, by the one test that checks all it should.
std::unique_ptr<Simulator> LongRun(const std::string& profile, std::uint32_t seed) {
    auto run = std::make_unique<Simulator>(test::ShippedContent(), *PlayerProfile::Find(profile), seed);
    run->RunUntil(LONG_RUN);
    return run;
}

// The longest stretch without an upgrade purchase that lies within [from, to).
double LongestDrought(const SimTimeline& t, double from, double to) {
    double last = from, longest = 0;
    for (double bought : t.purchases) {
        if (bought < from) continue;
        if (bought >= to) break;
        longest = std::max(longest, bought - last);
        last = bought;
    }
    return std::max(longest, to - last);
}

// The hours whose income per minute fell more than `factor` times below the hour before's,
// leaving out the hour of an ascent and the one after it (going home starts the fish over).
std::vector<std::size_t> IncomeDrops(const SimTimeline& t, const std::vector<double>& byHour, double factor) {
    std::vector<std::size_t> drops;
    for (std::size_t hour = 1; hour < byHour.size(); ++hour) {
        const bool nearAscent = std::any_of(t.ascents.begin(), t.ascents.end(), [&](double at) {
            const auto ascentHour = static_cast<std::size_t>(at / HOUR);
            return hour == ascentHour || hour == ascentHour + 1;
        });
        if (!nearAscent && byHour[hour] * factor < byHour[hour - 1]) drops.push_back(hour);
    }
    return drops;
}

class LongPacing : public testing::TestWithParam<std::pair<const char*, std::uint32_t>> {};

// The game lasts: something to buy every few minutes at first and at least every hour and a half
// at the end, pearls every hour, the whole quest chain in about two days of play, and ascents
// worth taking all along.
TEST_P(LongPacing, TheShippedGameKeepsGivingForAHundredHours) {
    const auto [profile, seed] = GetParam();
    const std::unique_ptr<Simulator> run = LongRun(profile, seed);
    const SimTimeline& t = run->Timeline();
    EXPECT_LE(LongestDrought(t, 0, 2 * HOUR), 10 * MINUTE);
    EXPECT_LE(LongestDrought(t, 2 * HOUR, 10 * HOUR), 30 * MINUTE);
    EXPECT_LE(LongestDrought(t, 10 * HOUR, LONG_RUN), 90 * MINUTE);
    for (std::size_t hour = 2; hour < 100; ++hour) {
        const int pearls = hour < t.pearlsEarnedByHour.size() ? t.pearlsEarnedByHour[hour] : 0;
        EXPECT_GE(pearls, 10) << "pearls earned in hour " << hour;
    }
    ASSERT_EQ(t.questSolved.size(), test::ShippedContent().quests.size()) << "the whole quest chain is done";
    EXPECT_LT(t.questSolved.back(), 50 * HOUR);
    ASSERT_GE(t.ascents.size(), 3u);
    EXPECT_GE(t.ascents.front(), 1.5 * HOUR);
    EXPECT_LE(t.ascents.front(), 4 * HOUR);
    const std::vector<double> incomeByHour = BuildSimReport(*run, seed)["incomePerMinuteByHour"];
    EXPECT_EQ(IncomeDrops(t, incomeByHour, 3), std::vector<std::size_t>{}) << "hours whose income fell more than 3x";
    // Bosses threaten: a casual player needs a second try at some of them all through the game.
    if (std::string(profile) != "casual") return;
    ASSERT_FALSE(t.bossFights.empty());
    const auto retried = std::count_if(t.bossFights.begin(), t.bossFights.end(),
                                       [](const SimTimeline::BossFight& f) { return f.tries > 1; });
    const double share = static_cast<double>(retried) / static_cast<double>(t.bossFights.size());
    EXPECT_GE(share, 0.03);
    EXPECT_LE(share, 0.4);
}

INSTANTIATE_TEST_SUITE_P(CasualAndActive, LongPacing,
                         testing::Values(std::pair{"casual", 1u}, std::pair{"casual", 2u}, std::pair{"casual", 3u},
                                         std::pair{"active", 1u}, std::pair{"active", 2u}, std::pair{"active", 3u}),
                         [](const auto& param) {
                             return std::string(param.param.first) + std::to_string(param.param.second);
                         });

}  // namespace
}  // namespace ruvi
