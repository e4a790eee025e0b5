#include "platform/stores/json_object_file.h"

#include "platform/stores/read_file_bytes.h"

namespace ruvi {

JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& path) {
    JsonObjectFile result;
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return result;
    try {
        auto parsed = nlohmann::json::parse(*bytes);
        if (!parsed.is_object()) {
            result.state = JsonObjectFile::State::BROKEN;
            result.problem =
                std::string("the top level must be a JSON object, found ") + parsed.type_name();
            return result;
        }
        result.state = JsonObjectFile::State::LOADED;
        result.object = std::move(parsed);
    } catch (const nlohmann::json::parse_error& e) {
        result.state = JsonObjectFile::State::BROKEN;
        result.problem = e.what();
    }
    return result;
}

}  // namespace ruvi
