/*
 * Turns a simulator's timeline and final state into one JSON report, and that report into a
 * printed summary and four SVG plots. BuildSimReport is the only part that touches the simulator;
 * PrintSimReport and WriteSimPlots read the JSON alone, so the key names and value types are the
 * contract between them. Times are kept in seconds throughout the report and become hours, minutes
 * or text only on output. Levels and maps likewise keep the state's zero-based numbers and gain 1
 * when shown.
 */
#include "sim/sim_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "sim/simulator.h"
#include "sim/svg_plot.h"

namespace ruvi {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr double HOUR = 3600;

// Flattens the map into a list of id and time pairs. The list ascends by id, as the map does, and
// not by time.
json Milestones(const std::map<int, double>& times) {
    json list = json::array();
    for (const auto& [key, time] : times) list.push_back({{"id", key}, {"time", time}});
    return list;
}

const char* QuestTypeName(QuestType type) {
    // Indexed by the enum's value without a check, so the names must stand in the order of
    // QuestType; a type added there needs its name at the same place here.
    static const char* names[] = {
        "FISH",       "BOSS",     "TEAM",           "SPIN",     "BOAT", "CHESTS",     "UPGRADE", "OPEN_CHEST_ITEMS",
        "EQUIP_ITEM", "ROULETTE", "LEVEL_COMPLETE", "FACEBOOK", "RATE", "REPUTATION", "HOME",    "BOOST",
        "MAP"};
    return names[static_cast<int>(type)];
}

// Binary mode keeps line ends as they are on every platform. The test after the write also catches
// a file that could not be opened, since the stream has failed by then.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

// For values BuildSimReport stores as null when the event did not happen in the run.
std::string OrNever(const json& value) {
    return value.is_null() ? "never" : PlayTimeText(value.get<double>());
}

}  // namespace

std::string PlayTimeText(double seconds) {
    // Rounding to whole seconds comes before the split, so 59.6 gives "1m 00s" and not "0m 60s".
    // 3725 seconds give "1h 02m 05s".
    const long long total = std::llround(seconds);
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    return h > 0 ? fmt::format("{}h {:02}m {:02}s", h, m, s) : fmt::format("{}m {:02}s", m, s);
}

// Reads the simulator without changing it. The seed is passed in because it is only recorded here,
// to tell runs apart.
json BuildSimReport(const Simulator& sim, std::uint32_t seed) {
    const SimTimeline& t = sim.Timeline();
    const PlayerState& state = sim.State();
    const GlobalConfig& config = *state.globalConfig;
    json report;
    report["profile"] = sim.Profile().name;
    report["seed"] = seed;
    report["seconds"] = sim.Now();

    json quests = json::array();
    // The solve times are matched to the quest chain by position, so entry i must belong to quest
    // i. The second bound stops at the end of the chain, should there be more times than
    // configured quests.
    for (std::size_t i = 0; i < t.questSolved.size() && i < config.quests.size(); ++i) {
        quests.push_back({{"number", config.quests[i].number},
                          {"type", QuestTypeName(config.quests[i].questType)},
                          {"time", t.questSolved[i]}});
    }
    report["quests"] = quests;
    // Quests done in each hour of play, and pearls earned (an hour without any still counts).
    const auto hours = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(sim.Now() / HOUR)));
    std::vector<int> questsByHour(hours, 0);
    // A quest solved at the very end would fall one past the last bucket: in a run of 7200
    // seconds, time 7200 gives index 2 of 2 buckets and is clamped to 1.
    for (double time : t.questSolved) ++questsByHour[std::min(hours - 1, static_cast<std::size_t>(time / HOUR))];
    report["questsByHour"] = questsByHour;
    std::vector<int> pearlsByHour = t.pearlsEarnedByHour;
    // Only ever lengthens the list: missing hours are filled with 0, and hours the timeline
    // already holds are kept.
    pearlsByHour.resize(std::max(pearlsByHour.size(), hours), 0);
    report["pearlsEarnedByHour"] = pearlsByHour;
    report["levels"] = Milestones(t.levelReached);
    report["maps"] = Milestones(t.mapReached);
    report["firstUpgrade"] = Milestones(t.firstUpgrade);
    report["firstMember"] = Milestones(t.firstMember);
    // The key is written even when there is no time, as null, because the printer reads it
    // unconditionally.
    report["firstAscentWorthTaking"] = t.firstAscentWorthTaking ? json(*t.firstAscentWorthTaking) : json(nullptr);
    report["ascents"] = t.ascents;
    report["longestUnaffordable"] = {{"seconds", t.longestUnaffordable}, {"from", t.longestUnaffordableFrom}};

    json fights = json::array();
    for (const SimTimeline::BossFight& f : t.bossFights) {
        fights.push_back({{"time", f.time}, {"level", f.level}, {"tries", f.tries}});
    }
    report["bossFights"] = fights;

    // Income per minute by hour: the mean of the hour's minutes.
    json byHour = json::array();
    double sum = 0;
    int minutes = 0, hour = 0;
    json samples = json::array();
    for (const SimTimeline::Sample& s : t.samples) {
        samples.push_back({{"time", s.time},
                           {"money", s.money},
                           {"income", s.incomePerMinute},
                           {"pearls", s.pearls},
                           {"level", s.level},
                           {"caught", s.caught}});
        // A sample at exactly 3600 seconds still closes the first hour, and the small tolerance
        // keeps it there when the time has picked up rounding error. The next one, say at 3660,
        // stores the mean and starts the second hour. This relies on the samples being in order of
        // time.
        if (s.time > (hour + 1) * HOUR + 1e-6) {
            byHour.push_back(minutes > 0 ? sum / minutes : 0.0);
            ++hour;
            sum = 0;
            minutes = 0;
        }
        sum += s.incomePerMinute;
        ++minutes;
    }
    // The last hour has no later sample to close it, so it is stored here, averaged over the
    // samples it has. A run without samples leaves the list empty.
    if (minutes > 0) byHour.push_back(sum / minutes);
    report["incomePerMinuteByHour"] = byHour;
    report["samples"] = samples;
    report["purchases"] = t.purchases;

    report["final"] = {{"money", state.mainResource},
                       {"pearls", state.pearlResource},
                       {"level", state.levelNumber},
                       {"bestLevel", state.bestLevel},
                       {"wave", state.waveNumber},
                       {"caught", t.caught},
                       {"earned", t.earned},
                       {"questsSolved", state.questsSolved},
                       {"questsClaimed", state.questsClaimed},
                       {"exp", state.exp},
                       {"expNext", state.expNext},
                       {"reputation", state.reputation},
                       {"damage", state.damage},
                       {"reward", state.reward}};
    return report;
}

// Works on any report with the keys BuildSimReport writes. Looking up a missing key in a const
// json is undefined behaviour, not an exception, so a key renamed or dropped there must be changed
// here too.
void PrintSimReport(const json& r, std::ostream& out) {
    out << fmt::format("simulated {} of play, profile {}, seed {}\n", PlayTimeText(r["seconds"]),
                       r["profile"].get<std::string>(), r["seed"].get<std::uint32_t>());
    const json& f = r["final"];
    out << fmt::format("end: level {} (best {}), money {:.4g}, pearls {}, caught {}, quests {} solved / {} claimed\n",
                       f["level"].get<int>() + 1, f["bestLevel"].get<int>() + 1, f["money"].get<double>(),
                       f["pearls"].get<int>(), f["caught"].get<long long>(), f["questsSolved"].get<int>(),
                       f["questsClaimed"].get<int>());
    out << "quests:\n";
    for (const json& q : r["quests"]) {
        out << fmt::format("  quest {:>2} {:<16} {}\n", q["number"].get<int>(), q["type"].get<std::string>(),
                           PlayTimeText(q["time"]));
    }
    out << "levels (as shown):\n";
    for (const json& l : r["levels"]) {
        out << fmt::format("  level {:>2}  {}\n", l["id"].get<int>() + 1, PlayTimeText(l["time"]));
    }
    out << "maps:\n";
    for (const json& m : r["maps"])
        out << fmt::format("  map {:>2}  {}\n", m["id"].get<int>() + 1, PlayTimeText(m["time"]));
    out << "first upgrade of each line:\n";
    for (const json& u : r["firstUpgrade"]) {
        out << fmt::format("  line {:>2}  {}\n", u["id"].get<int>(), PlayTimeText(u["time"]));
    }
    out << "first team member: ";
    out << (r["firstMember"].empty() ? std::string("never")
                                     : fmt::format("member {} at {}", r["firstMember"][0]["id"].get<int>(),
                                                   PlayTimeText(r["firstMember"][0]["time"])))
        << "\n";
    out << "first ascent worth taking: " << OrNever(r["firstAscentWorthTaking"]) << "\n";
    out << fmt::format("longest stretch with nothing affordable: {} (from {})\n",
                       PlayTimeText(r["longestUnaffordable"]["seconds"]),
                       PlayTimeText(r["longestUnaffordable"]["from"]));
    // Stays 0 when no boss was caught, since the list of fights is then empty.
    int mostTries = 0;
    for (const json& b : r["bossFights"]) mostTries = std::max(mostTries, b["tries"].get<int>());
    out << fmt::format("bosses caught: {}, most tries at one: {}\n", r["bossFights"].size(), mostTries);
    out << "income per minute by hour:\n";
    int hour = 1;
    for (const json& v : r["incomePerMinuteByHour"])
        out << fmt::format("  hour {:>2}  {:.4g}\n", hour++, v.get<double>());
}

// Creates the folder if needed, overwrites plots of the same name and returns the paths in the
// order written. The profile and seed go into each title, so plots of different runs can be told
// apart.
std::vector<fs::path> WriteSimPlots(const json& r, const fs::path& folder) {
    fs::create_directories(folder);
    const std::string who =
        fmt::format(" ({}, seed {})", r["profile"].get<std::string>(), r["seed"].get<std::uint32_t>());
    SvgPlot::Series money{"money held", "#2a7fd4", {}, false, false};
    SvgPlot::Series income{"income per minute", "#e07a1f", {}, false, false};
    SvgPlot::Series level{"level", "#2f9e44", {}, true, false};
    for (const json& s : r["samples"]) {
        const double hours = s["time"].get<double>() / HOUR;
        money.points.emplace_back(hours, s["money"].get<double>());
        income.points.emplace_back(hours, s["income"].get<double>());
        // One higher than the stored number, to match the level in the printed summary.
        level.points.emplace_back(hours, s["level"].get<int>() + 1);
    }
    SvgPlot::Series gaps{"time since the purchase before", "#c2255c", {}, false, true};
    // Starting from 0 makes the first gap run from the beginning of play. Purchases at 120 and 300
    // seconds give gaps of 2 and 3 minutes, each drawn at the hour of the later purchase.
    double last = 0;
    for (const json& p : r["purchases"]) {
        const double t = p.get<double>();
        gaps.points.emplace_back(t / HOUR, (t - last) / 60);
        last = t;
    }

    std::vector<fs::path> written;
    // A failed write throws out of WriteSimPlots, leaving the plots written before it on disk.
    auto write = [&](const char* name, SvgPlot plot) {
        const fs::path file = folder / name;
        WriteText(file, plot.ToSvg());
        written.push_back(file);
    };
    SvgPlot moneyPlot("Money and income" + who, "hours of play", "money (log scale)");
    moneyPlot.SetLogY(true);
    moneyPlot.Add(money);
    // Income is drawn twice: here beside the money on a log axis, and below in a plot of its own
    // with the default scale.
    moneyPlot.Add(income);
    write("money.svg", moneyPlot);
    SvgPlot incomePlot("Income per minute" + who, "hours of play", "money per minute");
    incomePlot.Add(income);
    write("income.svg", incomePlot);
    SvgPlot levelPlot("Level" + who, "hours of play", "level (as shown)");
    levelPlot.Add(level);
    write("level.svg", levelPlot);
    SvgPlot gapPlot("Time between upgrade purchases" + who, "hours of play", "minutes since the purchase before");
    gapPlot.Add(gaps);
    write("purchases.svg", gapPlot);
    return written;
}

}  // namespace ruvi
