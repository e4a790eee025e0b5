#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/command_line.h"

int main(int argc, char** argv) {
    // The log goes to stderr so that what a command prints (a summary, a save as JSON) stays clean.
    spdlog::set_default_logger(spdlog::stderr_color_mt("ruvi"));
    return ruvi::RunCommandLine(argc, argv);
}
