/*
 * Turns an argument list into one CLI11 parse and then into an exit code. The main form strips the
 * program name and forwards to the form that takes streams, which registers the shared options,
 * the play options and the subcommands, parses, sets the log level and runs the chosen command, or
 * the game when none was chosen. The order of registration matters, because the help footer lists
 * the options present when it is built.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/app_options.h"
#include "app/gallery_command.h"
#include "app/notify_command.h"
#include "app/play_command.h"
#include "app/reminders_command.h"
#include "app/save_command_line.h"
#include "app/sim_command.h"
#include "app/validate_command.h"

namespace ruvi {

int RunCommandLine(int argc, char** argv) {
    // With argc 0 the min keeps the start at argv, giving an empty range instead of one that
    // begins past its end.
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    return RunCommandLine(args, std::cout, std::cerr, argc > 0 ? argv[0] : nullptr, isatty(STDERR_FILENO) == 1);
}

namespace {

constexpr int USAGE_ERROR = 2;

// The shared options, as a subcommand's help lists them below its own.
std::string GlobalOptionsFooter(const CLI::App& app) {
    std::string text = "Global options (before or after the command):\n";
    for (const CLI::Option* option : app.get_options()) {
        if (option == app.get_help_ptr() || option == app.get_version_ptr()) continue;
        std::string name = option->get_name(false, true);
        if (option->get_type_size() != 0) name += " " + option->get_option_text();
        // Pads the name to a column of 28: a 10-character name gets 18 spaces, one of 28 or more
        // gets a single space.
        text += "  " + name + std::string(name.size() < 28 ? 28 - name.size() : 1, ' ') + option->get_description() + "\n";
    }
    return text;
}

void AddFooterToSubcommands(CLI::App& app, const std::string& footer) {
    // The filter that accepts everything is needed: without one, CLI11 returns only the
    // subcommands already parsed, and nothing has been parsed yet.
    for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
        sub->footer(footer);
        AddFooterToSubcommands(*sub, footer);
    }
}

// "ruvi save export" for the deepest command the parse reached.
std::string ParsedCommandName(const CLI::App& app) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    return parsed.empty() ? app.get_name() : app.get_name() + " " + ParsedCommandName(*parsed.front());
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const char* argv0,
                   bool errIsTerminal) {
    CLI::App app{"Ruvi Re Zure, an idle fishing game", "ruvi"};
    app.require_subcommand(0, 1);
    app.fallthrough();  // subcommands inherit it: the shared options may also follow the command
    app.set_version_flag("--version", std::string("ruvi ") + RUVI_VERSION);
    AppOptions options;
    AddGlobalOptions(app, options);
    // Taken before AddPlayOptions, so the play options stay out of the subcommands' footer.
    const std::string footer = GlobalOptionsFooter(app);
    PlayOptions play;
    AddPlayOptions(app, play);
    // Holds a reference to options, which the parse fills in later; the commands must therefore
    // run inside this function and read the options only when they run.
    const CommandContext context{options, FindDataRoot(DataRootCandidates(ExecutablePath(argv0))), out, err,
                                 errIsTerminal};
    const std::vector<Command> commands{
        AddValidateCommand(app, context),
        AddSaveCommands(app, context),
        AddRemindersCommand(app, context),
        AddSimCommand(app, context),
        AddGalleryCommand(app, context),
        AddNotifyCommand(app, context),
    };
    AddFooterToSubcommands(app, footer);

    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
        app.parse(reversed);
    } catch (const CLI::Success& done) {
        // CLI::Success derives from CLI::ParseError, so this handler has to stand first or --help
        // would end as a usage error.
        return app.exit(done, out, err);  // --help, --version
    } catch (const CLI::ParseError& error) {
        const std::string command = ParsedCommandName(app);
        err << command << ": " << error.what() << " (see " << command << " --help)\n";
        return USAGE_ERROR;
    }
    ApplyLogLevel(options);
    for (const Command& command : commands) {
        if (command.app->parsed()) return command.run();
    }
    return RunPlay(context, play);
}

}  // namespace ruvi
