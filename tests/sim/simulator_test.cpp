/*
 * Plays whole simulated games on the shipped content and checks the JSON report made from them,
 * then the text printed from that report. ReportOf builds a new Simulator for each call, so games
 * share only the loaded content. Apart from the sampling and time format checks, the tests compare
 * runs or set loose bounds, which leaves room to tune the content.
 */
#include "sim/simulator.h"

#include <gtest/gtest.h>

#include "shipped_content.h"
#include "sim/sim_report.h"

namespace ruvi {
namespace {

constexpr double TEN_MINUTES = 600;

// The profile must be a name PlayerProfile::Find knows, since its result is dereferenced at once.
nlohmann::json ReportOf(const std::string& profile, std::uint32_t seed, double seconds) {
    Simulator sim(test::ShippedContent(), *PlayerProfile::Find(profile), seed);
    sim.RunUntil(seconds);
    return BuildSimReport(sim, seed);
}

TEST(Simulator, TheSameSeedProfileAndContentGiveTheSameReport) {
    EXPECT_EQ(ReportOf("casual", 5, TEN_MINUTES), ReportOf("casual", 5, TEN_MINUTES));
    // Only the final state is compared: the seed is also handed to the report, so whole reports
    // could differ by that alone.
    EXPECT_NE(ReportOf("casual", 5, TEN_MINUTES)["final"], ReportOf("casual", 6, TEN_MINUTES)["final"])
        << "another seed plays another game";
}

TEST(Simulator, ProfilesThatFishHarderGetFurther) {
    const nlohmann::json idle = ReportOf("idle", 1, TEN_MINUTES);
    const nlohmann::json casual = ReportOf("casual", 1, TEN_MINUTES);
    const nlohmann::json active = ReportOf("active", 1, TEN_MINUTES);
    EXPECT_EQ(idle["final"]["caught"], 0) << "the idle player never swipes";
    EXPECT_LT(casual["final"]["caught"], active["final"]["caught"]);
    // Levels are coarse, so two profiles may tie after ten minutes; the catches above must differ.
    EXPECT_LE(casual["final"]["bestLevel"], active["final"]["bestLevel"]);
    EXPECT_GT(casual["final"]["bestLevel"], 0) << "a casual player finishes the first level in ten minutes";
}

TEST(Simulator, TheBotProfileClaimsQuestsButHiresNoOne) {
    const nlohmann::json bot = ReportOf("bot", 2, TEN_MINUTES);
    EXPECT_GT(bot["final"]["questsClaimed"], 0);
    EXPECT_TRUE(bot["firstMember"].empty()) << "the bot does not open the team screen";
    const nlohmann::json casual = ReportOf("casual", 2, TEN_MINUTES);
    EXPECT_GT(casual["final"]["questsClaimed"], 2);
    // Pearls from quests may already be spent on a member, so either pearls left or a hire will
    // do.
    EXPECT_GT(casual["final"]["pearls"].get<int>() + static_cast<int>(casual["firstMember"].size()), 0);
}

TEST(Simulator, SamplesEveryMinuteAndReportsIncomeByHour) {
    const nlohmann::json report = ReportOf("active", 3, 3600);
    // 3600 / 60 gives 60 samples, the first after a minute rather than at 0, which puts the last
    // at exactly 3600. The assert guards the index 59 below.
    ASSERT_EQ(report["samples"].size(), 60u);
    EXPECT_DOUBLE_EQ(report["samples"][59]["time"].get<double>(), 3600);
    EXPECT_EQ(report["incomePerMinuteByHour"].size(), 1u) << "an hour of play is one hour of income";
    EXPECT_GT(report["incomePerMinuteByHour"][0].get<double>(), 0);
}

TEST(SimReport, PlayTimeReadsInHoursMinutesAndSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "0m 00s"}, {59.6, "1m 00s"}, {61, "1m 01s"}, {3600, "1h 00m 00s"}, {37230, "10h 20m 30s"}};
    // Seconds are rounded before they are split, so 59.6 reads 1m 00s and not 0m 60s. 37230 is 10
    // * 3600 + 20 * 60 + 30.
    for (const auto& c : cases) EXPECT_EQ(PlayTimeText(c.seconds), c.text) << c.seconds;
}

TEST(SimReport, TheTextSaysEveryMilestoneOfTheJson) {
    const nlohmann::json report = ReportOf("casual", 4, TEN_MINUTES);
    std::ostringstream out;
    PrintSimReport(report, out);
    const std::string text = out.str();
    for (const char* part :
         {"quests:", "levels (as shown):", "maps:", "first upgrade of each line:", "first team member:",
          "first ascent worth taking:", "longest stretch with nothing affordable:", "income per minute by hour:"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

}  // namespace
}  // namespace ruvi
