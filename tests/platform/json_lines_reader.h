#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace ruvi::test {

// The lines of a text, without their newlines.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every line of a JSON-lines file, parsed; a missing file reads as no lines.
inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The "event" field of every line.
inline std::vector<std::string> EventNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const auto& line : ReadJsonLines(file)) names.push_back(line.at("event").get<std::string>());
    return names;
}

}  // namespace ruvi::test
