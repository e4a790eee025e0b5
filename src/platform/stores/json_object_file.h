#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/stores/file_system.h"
#include "platform/stores/input_limits.h"

namespace ruvi {

// What a file meant to hold one JSON object ({ "key": value, … }) turned out to hold.
struct JsonObjectFile {
    enum class State { MISSING, LOADED, BROKEN };
    State state = State::MISSING;
    // The file's object when LOADED, else empty.
    nlohmann::json object = nlohmann::json::object();
    // Why it is BROKEN: the parser's message with line and column, or the top-level type found;
    // always valid UTF-8.
    std::string problem;
};

// Parses the text of such a file (LOADED or BROKEN, never MISSING).
JsonObjectFile ParseJsonObjectText(std::string_view text);

// Reads and parses `path`. Content problems (overflowing numbers, deep nesting and a file larger
// than `maxBytes`, which is not read) come back as BROKEN; failing to read at all (no permission
// …) throws std::system_error, since treating that as "empty" could overwrite a good file later.
JsonObjectFile ReadJsonObjectFile(IFileSystem& files, const std::filesystem::path& path,
                                  std::size_t maxBytes = input_limits::MAX_SETTINGS_FILE_BYTES);
JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& path,
                                  std::size_t maxBytes = input_limits::MAX_SETTINGS_FILE_BYTES);

}  // namespace ruvi
