/*
 * Serves settings from a parsed copy of one file and checks that file on each get. A getter goes
 * through Current, which compares the file's stamp with the one last loaded and calls Load when
 * they differ. Load replaces stamp and values together, whatever state the file is in.
 */
#include "platform/services/local_remote_settings.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/stores/json_object_file.h"

namespace ruvi {

LocalRemoteSettings LocalRemoteSettings::InDataFolder(const std::filesystem::path& folder) {
    return LocalRemoteSettings(folder / FILE_NAME, false);
}

LocalRemoteSettings LocalRemoteSettings::FromFile(std::filesystem::path file) {
    return LocalRemoteSettings(std::move(file), true);
}

LocalRemoteSettings::LocalRemoteSettings(std::filesystem::path file, bool named)
    : path_(std::move(file)), named_(named) {
    // Needed even without a file: the stamp of a missing file equals the initial one, so Current
    // would not load and would read an empty values_.
    Reload();
}

int LocalRemoteSettings::GetInt(const std::string& key, int defaultValue) const {
    return Current().GetInt(key, defaultValue);
}

float LocalRemoteSettings::GetFloat(const std::string& key, float defaultValue) const {
    return Current().GetFloat(key, defaultValue);
}

void LocalRemoteSettings::Reload() {
    Load(CurrentStamp());
}

LocalRemoteSettings::Stamp LocalRemoteSettings::CurrentStamp() const {
    struct stat info {};
    // A failed stat gives the stamp of a missing file, so deleting a loaded file counts as a
    // change.
    if (::stat(path_.c_str(), &info) != 0) return {};
    return {true, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

const RemoteSettingsValues& LocalRemoteSettings::Current() const {
    if (const Stamp now = CurrentStamp(); !(now == stamp_)) Load(now);
    return *values_;
}

void LocalRemoteSettings::Load(const Stamp& stamp) const {
    // Taken before the read: a file rewritten in between no longer matches and is parsed again at
    // the next get. It also stays set after a failure, so the warning is not repeated on each get.
    stamp_ = stamp;
    const std::string source = fmt::format("'{}'", path_.string());
    JsonObjectFile file;
    try {
        file = ReadJsonObjectFile(path_);
    } catch (const std::system_error& e) {
        spdlog::warn("remote settings: {}; every setting uses its default", e.what());
        values_.emplace(source);
        return;
    }
    switch (file.state) {
        case JsonObjectFile::State::MISSING:
            if (named_) {
                spdlog::warn(
                    "remote settings file {} does not exist; every setting uses its "
                    "default",
                    source);
            } else {
                spdlog::debug("no remote settings file {}; every setting uses its default", source);
            }
            break;
        case JsonObjectFile::State::BROKEN:
            spdlog::warn(
                "remote settings file {} is unreadable: {}; every setting uses its "
                "default",
                source, file.problem);
            break;
        case JsonObjectFile::State::LOADED:
            spdlog::debug("remote settings read from {}", source);
            break;
    }
    values_.emplace(source, std::move(file.object));
}

}  // namespace ruvi
