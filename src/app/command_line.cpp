#include "app/command_line.h"

#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/app_options.h"
#include "app/gallery_command.h"
#include "app/play_command.h"
#include "app/reminders_command.h"
#include "app/save_command_line.h"
#include "app/sim_command.h"
#include "app/validate_command.h"

namespace ruvi {

int RunCommandLine(int argc, char** argv) {
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    return RunCommandLine(args, std::cout, std::cerr, argc > 0 ? argv[0] : nullptr);
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const char* argv0) {
    CLI::App app{"Ruvi Re Zure, an idle fishing game", "ruvi"};
    app.require_subcommand(0, 1);
    app.fallthrough();  // subcommands inherit it: the shared options may also follow the command
    AppOptions options;
    AddGlobalOptions(app, options);
    PlayOptions play;
    AddPlayOptions(app, play);
    const CommandContext context{options, FindDataRoot(DataRootCandidates(ExecutablePath(argv0))), out, err};
    const std::vector<Command> commands{
        AddValidateCommand(app, context),
        AddSaveCommands(app, context),
        AddRemindersCommand(app, context),
        AddSimCommand(app, context),
        AddGalleryCommand(app, context),
    };

    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err);
    }
    ApplyLogLevel(options);
    for (const Command& command : commands) {
        if (command.app->parsed()) return command.run();
    }
    return RunPlay(context, play);
}

}  // namespace ruvi
