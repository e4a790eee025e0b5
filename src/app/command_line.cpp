#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace ruvi {

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"Ruvi Re Zure, an idle fishing game"};
    app.require_subcommand(0, 1);
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace ruvi
