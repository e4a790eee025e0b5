#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace ruvi::test {

// What one run of the ruvi command line left: its exit code and what it wrote to each stream.
struct RunResult {
    int code = 0;
    std::string out;
    std::string err;
};

// Runs the command line in this process, as `ruvi ARGS...` would from a shell.
inline RunResult RunRuvi(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace ruvi::test
