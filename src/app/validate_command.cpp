/*
 * Gathers problem lines from three checks and prints them together, so one run shows everything
 * there is to mend. RunValidate loads the content, validates the localization file and, only when
 * both are usable, compares the content's text keys with the phrases of each language. A single
 * line is enough to make the result 1; otherwise a summary with record counts is printed and the
 * result is 0. AddValidateCommand binds this to the command line.
 */
#include "app/validate_command.h"

#include <fstream>
#include <set>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ostream.h>

#include "localization/localization_resource.h"
#include "localization/localization_validator.h"
#include "state/content/content_loader.h"
#include "state/content/content_text_keys.h"

namespace ruvi {

namespace {

size_t WaveCount(const GlobalConfig& config) {
    size_t waves = 0;
    for (const LevelConfig& level : config.levels) waves += level.waves.size();
    return waves;
}

std::string ContentSummary(const GlobalConfig& config) {
    return fmt::format("{} fishes, {} bosses, {} levels on {} maps ({} waves), {} upgrade lines, {} members, "
                       "{} items, {} chests, {} quests, {} days, {} boosts, {} tutorials",
                       config.fishes.size(), config.bossFishes.size(), config.levels.size(), config.maps.size(),
                       WaveCount(config), config.upgrades.size(), config.members.size(), config.items.size(),
                       config.chests.size(), config.quests.size(), config.days.size(), config.boosts.size(),
                       config.tutorials.size());
}

// Binary mode keeps the bytes as they are on disk; a file that cannot be opened gives an empty
// string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys the content brings that a language of a sound resource has no text for; one line per key
// and language, at the first record that brings the key.
std::vector<ContentProblem> MissingTexts(const GlobalConfig& config, const LocalizationResource& resource,
                                         const std::string& localizationName) {
    std::vector<ContentProblem> problems;
    for (const LocalizationLangEntry& lang : resource.langs) {
        std::set<std::string> known;
        for (const LocalizationPhrase& phrase : lang.phrases) known.insert(phrase.id);
        std::set<std::string> reported;
        for (const ContentTextKey& key : ContentTextKeys(config)) {
            // The insert runs only for a key this language lacks, and fails on a repeat: a missing
            // key used by three records gives one line here, and one more for the next language if
            // that lacks it too.
            if (known.contains(key.key) || !reported.insert(key.key).second) continue;
            problems.push_back({key.file, key.place,
                                fmt::format("text key \"{}\" has no {} text in {}", key.key, lang.name,
                                            localizationName)});
        }
    }
    return problems;
}

}  // namespace

int RunValidate(const AppPaths& paths, std::ostream& out) {
    const ContentLoadResult content = LoadContent(paths.contentDir, paths.assetsDir);
    std::vector<std::string> lines;
    for (const ContentProblem& problem : content.problems) lines.push_back(problem.ToString());

    const std::filesystem::path localizationPath = paths.LocalizationFile();
    const std::vector<LocalizationProblem> localization = ValidateLocalizationFile(localizationPath);
    for (const LocalizationProblem& problem : localization) lines.push_back(problem.ToString());

    // Parse runs only on a file the validator found nothing wrong with. Content problems alone do
    // not hold the comparison back, as long as LoadContent still gave a config.
    if (content.config && localization.empty()) {
        const std::string name = localizationPath.filename().string();
        const LocalizationResource resource = LocalizationResource::Parse(ReadText(localizationPath), name);
        for (const ContentProblem& problem : MissingTexts(*content.config, resource, name)) {
            lines.push_back(problem.ToString());
        }
    }

    for (const std::string& line : lines) fmt::print(out, "{}\n", line);
    if (!lines.empty()) {
        fmt::print(out, "{} problem{} found (content: {}, assets: {})\n", lines.size(), lines.size() == 1 ? "" : "s",
                   paths.contentDir.string(), paths.assetsDir.string());
        return 1;
    }
    // Reached only without problem lines; dereferencing the config here relies on LoadContent
    // listing a problem whenever it gives none.
    fmt::print(out, "content OK: {} ({})\n", ContentSummary(*content.config), paths.contentDir.string());
    fmt::print(out, "localization OK: {}\n", localizationPath.string());
    return 0;
}

Command AddValidateCommand(CLI::App& parent, const CommandContext& context) {
    CLI::App* app = parent.add_subcommand("validate", "check the content, the art it names and the localization");
    // The lambda keeps a reference, so `context` must outlive the command; the paths are asked for
    // when the command runs, not when it is registered.
    return {app, [&context] { return RunValidate(context.Paths(), context.out); }};
}

}  // namespace ruvi
