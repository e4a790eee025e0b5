#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/services/clock.h"

namespace ruvi {

// One JSON-object file of a store, cached after the first read. A file that cannot be parsed
// reads as empty and is moved aside as NAME.corrupt-<UTC stamp>, so the next write starts a
// fresh file and the broken one is still there to look at.
class StoreFile {
public:
    // `clock` stamps the names of files kept aside; it must outlive this object.
    StoreFile(std::filesystem::path path, const IClock& clock);

    const std::filesystem::path& Path() const { return path_; }
    // The file's object ({} when absent or broken). Reads the disk only the first time.
    const nlohmann::json& Object();
    // Puts `object` on disk atomically; the cache changes only when the write succeeded.
    void Write(nlohmann::json object);
    // Logs a value of the wrong type and, the first time per file, keeps a copy of the file
    // aside: the value stays until the game overwrites it, and the copy keeps it after that.
    void ReportWrongType(const std::string& key, const std::string& what);

private:
    // Moves or copies the file to a fresh NAME.corrupt-<stamp>; nothing when there is no file.
    std::optional<std::filesystem::path> KeepAside(bool move);

    std::filesystem::path path_;
    const IClock& clock_;
    std::optional<nlohmann::json> cache_;
    bool copyKept_ = false;
};

}  // namespace ruvi
