/*
 * Serves one JSON file from memory: the first read fills cache_, later reads answer from it, and a
 * write replaces the file before the cache. A broken file is renamed away, while one with a value
 * of the wrong type is only copied, since its other keys stay in use. If the rename fails, the
 * exception leaves cache_ unset, so the next read starts over.
 */
#include "platform/stores/store_file.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <system_error>

#include "platform/services/utc_time.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/json_object_file.h"
#include "platform/stores/read_file_bytes.h"

namespace ruvi {

StoreFile::StoreFile(std::filesystem::path path, const IClock& clock)
    : path_(std::move(path)), clock_(clock) {}

const nlohmann::json& StoreFile::Object() {
    if (cache_) return *cache_;
    JsonObjectFile file = ReadJsonObjectFile(path_);
    if (file.state == JsonObjectFile::State::BROKEN) {
        const auto aside = KeepAside(true);
        // aside can be dereferenced unchecked: with move set, KeepAside either returns a path or
        // throws.
        spdlog::warn(
            "'{}' is unreadable: {}. Its keys fall back to their defaults; the file is "
            "kept as '{}'",
            path_.string(), file.problem, aside->string());
    }
    cache_ = std::move(file.object);
    return *cache_;
}

void StoreFile::Write(nlohmann::json object) {
    WriteFileAtomically(path_, object.dump(2) + "\n");
    cache_ = std::move(object);
}

void StoreFile::ReportWrongType(const std::string& key, const std::string& what) {
    if (copyKept_) {
        spdlog::warn("'{}', key \"{}\": {}. The default is used", path_.string(), key, what);
        return;
    }
    // Set before the copy is tried, so a copy that throws is not tried again for each further bad
    // key.
    copyKept_ = true;
    if (const auto aside = KeepAside(false)) {
        spdlog::warn(
            "'{}', key \"{}\": {}. The default is used; a copy of the file is kept as "
            "'{}'",
            path_.string(), key, what, aside->string());
    } else {
        spdlog::warn("'{}', key \"{}\": {}. The default is used", path_.string(), key, what);
    }
}

std::optional<std::filesystem::path> StoreFile::KeepAside(bool move) {
    const std::string base =
        fmt::format("{}.corrupt-{}", path_.filename().string(), FormatUtcStamp(clock_.UtcNow()));
    std::filesystem::path aside = path_.parent_path() / base;
    // Two files kept within one stamp get different names: NAME.corrupt-S, then NAME.corrupt-S-2,
    // then NAME.corrupt-S-3.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = path_.parent_path() / fmt::format("{}-{}", base, n);
    }
    if (move) {
        std::error_code error;
        std::filesystem::rename(path_, aside, error);
        if (error) {
            throw std::system_error(
                error, fmt::format("cannot move the unreadable '{}' aside to '{}'", path_.string(),
                                   aside.string()));
        }
    } else if (const auto bytes = ReadFileBytes(path_)) {
        WriteFileAtomically(aside, *bytes);
    } else {
        return std::nullopt;
    }
    return aside;
}

}  // namespace ruvi
