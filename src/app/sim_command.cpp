/*
 * Registers the sim subcommand and runs it. The options are checked in stages, cheapest first: the
 * profile, the report folder, then the content, so a bad one ends the run before any play is
 * simulated. The simulator then plays to the requested time, and a single JSON report feeds the
 * printed text, the plots and report.json. The exit code is 2 for a refused report folder and 1
 * for the other failures handled here.
 */
#include "app/sim_command.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <memory>
#include <string>

#include "app/number_check.h"
#include "app/output_file_check.h"
#include "sim/sim_report.h"
#include "sim/simulator.h"
#include "state/content/content_loader.h"

namespace ruvi {

namespace {

struct SimOptions {
    double hours = 0;
    std::string profile = "casual";
    std::uint32_t seed = 1;
    std::string reportDir;
};

constexpr int BAR_WIDTH = 40;
// Some eleven years of play: more is a typing slip, not a run to wait for.
constexpr double MAX_HOURS = 100000;

// Redraws the bar in place when it moves by a step.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, double total) : err_(err), total_(total) {}
    void Show(double done) {
        // Whole cells only, rounded down: 900 of 3600 seconds fills 10 of 40 cells and shows 25%.
        // A total of zero counts as finished, which avoids dividing by it.
        const int filled = total_ > 0 ? static_cast<int>(done / total_ * BAR_WIDTH) : BAR_WIDTH;
        if (filled == shown_) return;
        shown_ = filled;
        err_ << fmt::format("\r[{:<{}}] {:3.0f}% {}", std::string(static_cast<std::size_t>(filled), '#'), BAR_WIDTH,
                            100.0 * filled / BAR_WIDTH, PlayTimeText(done))
             << std::flush;
        // The line is ended once the bar is full. Later calls at the same length return early
        // above, so they add no further line break.
        if (filled >= BAR_WIDTH) err_ << "\n";
    }

private:
    std::ostream& err_;
    double total_;
    // No real step is -1, so the first call draws even an empty bar.
    int shown_ = -1;
};

int RunSim(const CommandContext& context, const SimOptions& options) {
    const std::optional<PlayerProfile> profile = PlayerProfile::Find(options.profile);
    if (!profile) {
        std::string names;
        for (const PlayerProfile& p : PlayerProfile::All()) names += (names.empty() ? "" : ", ") + p.name;
        context.err << fmt::format("ruvi sim: no player profile \"{}\"; the profiles are {}\n", options.profile, names);
        return 1;
    }
    const AppPaths paths = context.Paths();
    if (!options.reportDir.empty()) {
        try {
            // Checked before the hours of play, not after.
            CheckOutputFolder(options.reportDir, "--report", ProtectedDataFolder(paths.dataDir));
        } catch (const OutputFileError& error) {
            context.err << "ruvi sim: " << error.what() << "\n";
            return 2;
        }
    }
    ContentLoadResult content = LoadContent(paths.contentDir, paths.assetsDir);
    if (!content.problems.empty()) {
        context.err << "ruvi sim: the content is not valid:\n";
        for (const ContentProblem& problem : content.problems) context.err << "  " << problem.ToString() << "\n";
        return 1;
    }
    // The config is dereferenced only after the problem list was found empty.
    Simulator sim(*content.config, *profile, options.seed);
    ProgressBar bar(context.err, options.hours * 3600);
    sim.RunUntil(options.hours * 3600, [&](double played) {
        // The bar redraws itself with carriage returns, so it is left out when stderr is not a
        // terminal.
        if (context.errIsTerminal) bar.Show(played);
    });
    const nlohmann::json report = BuildSimReport(sim, options.seed);
    // Printed before the files are written, so a failed write does not lose the result.
    PrintSimReport(report, context.out);
    if (options.reportDir.empty()) return 0;
    try {
        const std::filesystem::path folder(options.reportDir);
        std::vector<std::filesystem::path> written = WriteSimPlots(report, folder);
        const std::filesystem::path json = folder / "report.json";
        std::ofstream out(json, std::ios::binary | std::ios::trunc);
        out << report.dump(1) << "\n";
        // A file stream records a failed open in its state instead of throwing; this turns it into
        // an error for the catch below.
        if (!out) throw std::runtime_error(json.string() + ": cannot be written");
        written.insert(written.begin(), json);
        for (const std::filesystem::path& file : written) context.out << "wrote " << file.string() << "\n";
    } catch (const std::exception& error) {
        context.err << "ruvi sim: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

Command AddSimCommand(CLI::App& parent, const CommandContext& context) {
    CLI::App* app =
        parent.add_subcommand("sim", "play hours of game time with a simulated player and report the pacing");
    // The parser fills these fields after this function has returned, so the returned action
    // shares ownership of them. The context is captured by reference and must outlive the command.
    auto options = std::make_shared<SimOptions>();
    app->add_option("--hours", options->hours, "Hours of play to simulate")->required()
        ->check(PositiveNumberCheck("hours", MAX_HOURS, "HOURS"));
    // Any text is accepted here; RunSim looks the name up and lists the valid ones if it is
    // unknown.
    app->add_option("--profile", options->profile, "Player profile: idle, casual, active or bot")
        ->capture_default_str();
    app->add_option("--seed", options->seed, "Seed of the run's random draws")->capture_default_str();
    app->add_option("--report", options->reportDir, "Folder for report.json and the SVG plots");
    return {app, [&context, options] { return RunSim(context, *options); }};
}

}  // namespace ruvi
