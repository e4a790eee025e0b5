/*
 * Puts the save commands on the command line and turns their outcome into an exit code. The
 * callback sends the log to the error stream, runs the subcommand that was parsed inside a guard
 * that catches its exceptions, and puts the former logger back. Showing a save first needs the
 * game's content and the remote settings; export and import need only the data folder and a file.
 */
#include "app/save_command_line.h"

#include <CLI/CLI.hpp>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "app/machine_folders.h"
#include "app/save_commands.h"
#include "platform/services/local_remote_settings.h"
#include "platform/services/system_clock.h"
#include "platform/stores/data_folder.h"
#include "state/content/content_loader.h"

namespace ruvi {

namespace fs = std::filesystem;

namespace {

// The path is passed on without preparing the folder, so that show and export can still report a
// --data-dir that does not exist instead of finding a new, empty save.
fs::path DataFolder(const AppPaths& paths) {
    return paths.dataDir.empty() ? DefaultDataFolder() : paths.dataDir;
}

void Show(const AppPaths& paths, std::ostream& out) {
    ContentLoadResult content = LoadContent(paths.contentDir, paths.assetsDir);
    if (!content.config) {
        std::string message = "the content cannot be loaded, so the save cannot be restored:";
        for (const ContentProblem& p : content.problems) message.append("\n").append(p.ToString());
        throw SaveCommandError(message);
    }
    const fs::path folder = DataFolder(paths);
    // The machine folders are prepared only when no settings file was named.
    LocalRemoteSettings settings = paths.remoteSettings.empty()
                                       ? LocalRemoteSettings::InDataFolder(PrepareMachineFolders(paths, folder).config)
                                       : LocalRemoteSettings::FromFile(paths.remoteSettings);
    ShowSave(folder, *content.config, settings, out);
}

// Runs one command: a refusal or failure becomes its message and exit code 1.
template <typename Run>
int Guarded(std::ostream& err, Run run) {
    // SaveCommandError has to be caught first, since it is a std::exception too. Only it may claim
    // that nothing was changed: an import that stopped halfway through putting files in place
    // throws a plain runtime_error for this reason.
    try {
        run();
        return 0;
    } catch (const SaveCommandError& e) {
        err << "ruvi save: nothing was changed:\n" << e.what() << "\n";
    } catch (const std::exception& e) {
        err << "ruvi save: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace

Command AddSaveCommands(CLI::App& parent, const CommandContext& context) {
    CLI::App* save = parent.add_subcommand("save", "read and move a player's progress");
    // Exactly one subcommand is required, so one of the three branches below runs.
    save->require_subcommand(1);
    CLI::App* show = save->add_subcommand("show", "print the saved progress as JSON, as the game restores it");
    CLI::App* exportCommand =
        save->add_subcommand("export", "write every save file and the preferences into one JSON file");
    CLI::App* importCommand = save->add_subcommand(
        "import", "replace the save with an export: checked whole first, the old save kept in backup-<time>/; "
                  "close the game before importing");
    // Both FILE options share this string, which works because only one of the subcommands can be
    // parsed. The callback's copy of the pointer keeps it alive until then.
    auto file = std::make_shared<std::string>();
    exportCommand->add_option("FILE", *file, "the export to write")->required();
    importCommand->add_option("FILE", *file, "the export to read")->required();

    return {save, [&context, show, exportCommand, importCommand, file] {
                // The output stream carries the JSON and the reports; the log goes to the error
                // stream beside them.
                const auto previous = spdlog::default_logger();
                spdlog::set_default_logger(std::make_shared<spdlog::logger>(
                    "ruvi save", std::make_shared<spdlog::sinks::ostream_sink_st>(context.err)));
                const AppPaths paths = context.Paths();
                const int exitCode = Guarded(context.err, [&] {
                    if (show->parsed()) {
                        Show(paths, context.out);
                    } else if (exportCommand->parsed()) {
                        ExportSave(DataFolder(paths), *file, SharedSystemClock(), context.out);
                    } else if (importCommand->parsed()) {
                        ImportSave(DataFolder(paths), *file, SharedSystemClock(), context.out);
                    }
                });
                // The guard lets no std::exception through, so the former logger returns after a
                // failed command as well.
                spdlog::set_default_logger(previous);
                return exitCode;
            }};
}

}  // namespace ruvi
