#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace ruvi {

// A number option above 0 and at most `max`, refused with a plain message instead of the
// parser's bound in 300 digits: "'x' is not a number of game seconds above 0 and at most 10000000".
// `what` names the unit ("game seconds"), `name` is the option's type in the help ("SECONDS").
CLI::Validator PositiveNumberCheck(const std::string& what, double max, const std::string& name);

}  // namespace ruvi
