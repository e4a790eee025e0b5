/*
 * Turns a file's bytes into a JsonObjectFile: the path overload supplies the real file system, the
 * other reads the bytes, and the parse sets the state that tells callers how to take `object`.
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
        // Valid JSON such as [1, 2] also ends up here; `object` keeps its default {}.
        result.state = JsonObjectFile::State::BROKEN;
        result.problem = std::string("the top level must be a JSON object, found ") + parsed.value->type_name();
    } else {
        result.state = JsonObjectFile::State::LOADED;
        result.object = std::move(*parsed.value);
    }
    return result;
}

JsonObjectFile ReadJsonObjectFile(IFileSystem& files, const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(files, path);
    // A default result is already MISSING with an empty object.
    if (!bytes) return {};
    return ParseJsonObjectText(*bytes);
}

JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& path) {
    return ReadJsonObjectFile(RealFileSystem(), path);
}

}  // namespace ruvi
