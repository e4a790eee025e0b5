#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace ruvi {

// What a file meant to hold one JSON object ({ "key": value, … }) turned out to hold.
struct JsonObjectFile {
    enum class State { MISSING, LOADED, BROKEN };
    State state = State::MISSING;
    // The file's object when LOADED, else empty.
    nlohmann::json object = nlohmann::json::object();
    // Why it is BROKEN: the parser's message with line and column, or the top-level type found.
    std::string problem;
};

// Reads and parses `path`. Content problems come back as BROKEN; failing to read at all (no
// permission …) throws std::system_error, since treating that as "empty" could overwrite a good
// file later.
JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& path);

}  // namespace ruvi
