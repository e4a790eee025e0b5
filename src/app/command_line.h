#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ruvi {

// Parses the command line and runs what it asks for; returns the process exit code.
int RunCommandLine(int argc, char** argv);

// The same with the arguments after the program name, writing to `out` and `err`; progress bars
// are drawn only when `err` is a terminal.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const char* argv0 = nullptr, bool errIsTerminal = false);

}  // namespace ruvi
