#include "state/content/json_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace ruvi {

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 3, column 7: ";
// the position is given separately, so only the reason is kept.
std::string ParseErrorReason(const std::string& what) {
    const std::string marker = ": ";
    size_t start = what.find("parse error");
    start = start == std::string::npos ? 0 : what.find(marker, start);
    return start == std::string::npos ? what : what.substr(start + marker.size());
}

}  // namespace

TextPosition PositionOfOffset(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition position;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            lineStart = i + 1;
        }
    }
    position.column = static_cast<int>(offset - lineStart) + 1;
    return position;
}

std::optional<nlohmann::json> ParseJsonText(std::string_view text, const std::string& fileName,
                                            std::vector<ContentProblem>& problems) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // `byte` counts from 1 and names the character that could not be read.
        const size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const TextPosition at = PositionOfOffset(text, offset);
        problems.push_back({fileName, fmt::format("{}:{}", at.line, at.column),
                            "malformed JSON: " + ParseErrorReason(error.what())});
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, const std::string& fileName,
                                           std::vector<ContentProblem>& problems) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        problems.push_back({fileName, "file", fmt::format("missing: no file at {}", path.string())});
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        problems.push_back({fileName, "file", fmt::format("cannot be read ({}): {}", std::strerror(errno),
                                                          path.string())});
        return std::nullopt;
    }
    return ParseJsonText(text.str(), fileName, problems);
}

}  // namespace ruvi
