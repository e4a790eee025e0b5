/*
 * Turns a text or a file into a JSON object with a state. Both file readers hand their way of
 * fetching bytes to ParseRead, which sorts the outcome: no bytes gives MISSING, too large gives
 * BROKEN, and the rest goes through ParseJsonObjectText.
 */
#include "platform/stores/json_object_file.h"

#include "platform/stores/checked_json_parse.h"
#include "platform/stores/read_file_bytes.h"

namespace ruvi {

JsonObjectFile ParseJsonObjectText(std::string_view text) {
    JsonObjectFile result;
    JsonParseResult parsed = ParseJsonChecked(text);
    if (!parsed.value) {
        result.state = JsonObjectFile::State::BROKEN;
        result.problem = std::move(parsed.message);
    } else if (!parsed.value->is_object()) {
        result.state = JsonObjectFile::State::BROKEN;
        // A text of [1, 2] parses well and still ends here, with "found array".
        result.problem = std::string("the top level must be a JSON object, found ") + parsed.value->type_name();
    } else {
        result.state = JsonObjectFile::State::LOADED;
        result.object = std::move(*parsed.value);
    }
    return result;
}

namespace {

// Catches only FileTooLargeError, so any other read failure goes on to the caller instead of
// passing for a missing or broken file.
template <typename Read>
JsonObjectFile ParseRead(Read read) {
    try {
        const auto bytes = read();
        if (!bytes) return {};
        return ParseJsonObjectText(*bytes);
    } catch (const FileTooLargeError& e) {
        // The exception's text goes through ToValidUtf8 to keep the promise that problem is valid
        // UTF-8.
        return {JsonObjectFile::State::BROKEN, nlohmann::json::object(), ToValidUtf8(e.what())};
    }
}

}  // namespace

JsonObjectFile ReadJsonObjectFile(IFileSystem& files, const std::filesystem::path& path, std::size_t maxBytes) {
    return ParseRead([&] { return ReadFileBytes(files, path, maxBytes); });
}

JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& path, std::size_t maxBytes) {
    return ParseRead([&] { return ReadFileBytes(path, maxBytes); });
}

}  // namespace ruvi
