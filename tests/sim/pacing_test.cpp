/*
 * Plays the shipped content with the casual profile for three seeds and holds the measured values
 * against a table of bounds. PlayCasually runs a simulator to two hours, then on towards eight,
 * and condenses its timeline into a Pacing. The test reads each measure through the member pointer
 * in its TARGETS row, so one loop serves the whole table. A new target needs a Pacing field, code
 * in PlayCasually that fills it, and a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "shipped_content.h"
#include "sim/sim_report.h"
#include "sim/simulator.h"

namespace ruvi {
namespace {

constexpr double MINUTE = 60, HOUR = 3600;
// Infinity lies above every finite upper bound, so a milestone that did not happen fails its row
// instead of passing as an early 0.
constexpr double NEVER = std::numeric_limits<double>::infinity();

// What a casual player's run looked like, in seconds of play (NEVER when it did not happen).
struct Pacing {
    double firstQuest = NEVER;
    double firstUpgrade = NEVER;
    double firstLevel = NEVER;
    double longestUnaffordableInTwoHours = 0;
    double firstAscentWorthTaking = NEVER;
    double mostTriesAtABoss = 0;  // among the bosses caught before that ascent
};

// The pacing the shipped content must keep, for the casual profile. A designer reads and tunes
// the game against this table.
const struct Target {
    const char* what;
    double Pacing::*measure;
    double atLeast;
    double atMost;
} TARGETS[] = {
    {"first quest solved", &Pacing::firstQuest, 0, 1 * MINUTE},
    {"first upgrade bought", &Pacing::firstUpgrade, 0, 3 * MINUTE},
    {"first level finished", &Pacing::firstLevel, 0, 5 * MINUTE},
    {"longest stretch with nothing affordable in the first 2 hours", &Pacing::longestUnaffordableInTwoHours, 0,
     10 * MINUTE},
    {"first ascent worth taking", &Pacing::firstAscentWorthTaking, 2 * HOUR, 8 * HOUR},
    {"most tries at a boss the player beats", &Pacing::mostTriesAtABoss, 1, 15},
};

Pacing PlayCasually(std::uint32_t seed) {
    Simulator sim(test::ShippedContent(), *PlayerProfile::Find("casual"), seed);
    const SimTimeline& t = sim.Timeline();
    Pacing p;
    sim.RunUntil(2 * HOUR);
    // Copied at the two-hour mark, before the run goes on: read later, the value could include
    // stretches from beyond the first two hours.
    p.longestUnaffordableInTwoHours = t.longestUnaffordable;
    // Stopping at the first ascent worth taking also limits the boss fights counted below to those
    // before it.
    sim.RunUntil(8 * HOUR, [&] { return t.firstAscentWorthTaking.has_value(); });
    if (!t.questSolved.empty()) p.firstQuest = t.questSolved.front();
    if (!t.purchases.empty()) p.firstUpgrade = t.purchases.front();
    // Levels count from 0, so reaching level 1 means that the first level is finished.
    if (auto level = t.levelReached.find(1); level != t.levelReached.end()) p.firstLevel = level->second;
    if (t.firstAscentWorthTaking) p.firstAscentWorthTaking = *t.firstAscentWorthTaking;
    for (const SimTimeline::BossFight& fight : t.bossFights) {
        p.mostTriesAtABoss = std::max(p.mostTriesAtABoss, static_cast<double>(fight.tries));
    }
    return p;
}

TEST(Pacing, TheShippedGameKeepsItsPacingTargetsForACasualPlayer) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const Pacing pacing = PlayCasually(seed);
        for (const Target& target : TARGETS) {
            const double value = pacing.*target.measure;
            EXPECT_TRUE(value >= target.atLeast && value <= target.atMost)
                << "seed " << seed << ": " << target.what << ": " << (value == NEVER ? "never" : PlayTimeText(value))
                << " (" << value << "), wanted " << target.atLeast << " to " << target.atMost;
        }
    }
}

}  // namespace
}  // namespace ruvi
