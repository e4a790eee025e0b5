/*
 * Turns content files into JSON values and reports failures as problems instead of throwing them
 * at the caller. Reading a file hands its text to the parser step, which converts the parser's
 * byte count into a line and column for the message. An empty result comes with exactly one added
 * problem.
 */
#include "state/content/json_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/stores/checked_json_parse.h"

namespace ruvi {

namespace {

}  // namespace

TextPosition PositionOfOffset(std::string_view text, size_t offset) {
    // Clamping keeps the scan inside the text when the error lies at or past its end.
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
    JsonParseResult parsed = ParseJsonChecked(text);
    if (parsed.value) return std::move(parsed.value);
    // Zero means no character to point at, and it must be handled before 1 is subtracted below.
    if (parsed.byte == 0) {
        problems.push_back({fileName, "file", "malformed JSON: " + parsed.reason});
        return std::nullopt;
    }
    // `byte` counts from 1 and names the character that could not be read.
    const TextPosition at = PositionOfOffset(text, parsed.byte - 1);
    problems.push_back({fileName, fmt::format("{}:{}", at.line, at.column), "malformed JSON: " + parsed.reason});
    return std::nullopt;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, const std::string& fileName,
                                           std::vector<ContentProblem>& problems) {
    std::error_code error;
    // The error_code overload reports failure by returning false rather than throwing; a directory
    // is refused here too.
    if (!std::filesystem::is_regular_file(path, error)) {
        problems.push_back({fileName, "file", fmt::format("missing: no file at {}", path.string())});
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, so reported columns match the file.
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
