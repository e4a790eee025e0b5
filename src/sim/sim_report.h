#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace ruvi {

class Simulator;

// The report of a simulated run, built once from the run: milestones (each quest, level, map,
// first upgrade of each line, first team member, first ascent), the longest stretch with nothing
// affordable, income per minute by hour, boss fights, and the per-minute samples for the plots.
// The text on stdout and the JSON file say the same.
nlohmann::json BuildSimReport(const Simulator& sim, std::uint32_t seed);
void PrintSimReport(const nlohmann::json& report, std::ostream& out);
// Writes money.svg, income.svg, level.svg and purchases.svg into `folder`; the files written.
std::vector<std::filesystem::path> WriteSimPlots(const nlohmann::json& report, const std::filesystem::path& folder);
// Seconds of play as "1h 02m 03s" (hours only when there are some).
std::string PlayTimeText(double seconds);

}  // namespace ruvi
