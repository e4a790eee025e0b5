#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/content/content_problem.h"

namespace ruvi {

// 1-based line and column of byte `offset` (0-based) of `text`; columns count bytes.
struct TextPosition {
    int line = 1;
    int column = 1;
};
TextPosition PositionOfOffset(std::string_view text, size_t offset);

// Parses `text`; on malformed JSON adds one problem placed at "line:column" and returns nothing.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, const std::string& fileName,
                                            std::vector<ContentProblem>& problems);

// Reads and parses a file; a missing or unreadable file is a problem placed at "file".
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, const std::string& fileName,
                                           std::vector<ContentProblem>& problems);

}  // namespace ruvi
