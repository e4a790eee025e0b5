/*
 * Prints the totals of a run as text, with the catches of all kinds summed first.
 */
#include "app/run_summary.h"

#include <fmt/format.h>

namespace ruvi {

void RunSummary::Print(std::ostream& out) const {
    int caught = 0;
    for (const auto& [kind, count] : caughtByKind) caught += count;
    out << fmt::format("game seconds: {:.2f}\n", gameSeconds);
    out << fmt::format("frames: {}\n", frames);
    out << fmt::format("fish caught: {}\n", caught);
    // The map is sorted by key, so the kinds come out in the same order each time.
    for (const auto& [kind, count] : caughtByKind) out << fmt::format("  {}: {}\n", kind, count);
    out << fmt::format("money: {:.2f}\n", money);
    // Level and wave count from 0 inside: level 0, wave 4 is shown as level 1, wave 5.
    out << fmt::format("level: {}, wave: {} (as shown; saved as level {}, wave {})\n", level + 1, wave + 1, level, wave);
    out << fmt::format("bosses caught: {}, escaped: {}\n", bossesCaught, bossesEscaped);
    out << fmt::format("quests solved: {}, claimed: {}\n", questsSolved, questsClaimed);
    out << fmt::format("wall time: {:.2f} s ({:.1f} game seconds per second)\n", wallSeconds, Speed());
}

}  // namespace ruvi
