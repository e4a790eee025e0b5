#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/remote_settings.h"
#include "platform/services/remote_settings_values.h"

namespace ruvi {

// Remote settings served from a local JSON file ({ "key": value }), so an operator can tune the
// game without a build: edit the file and the next read takes the new value (the file is parsed
// again when it changes on disk). A missing or broken file means every default.
class LocalRemoteSettings final : public IRemoteSettings {
public:
    static constexpr const char* FILE_NAME = "remote_settings.json";

    // remote_settings.json in the data folder; its absence is normal (logged at info level).
    static LocalRemoteSettings InDataFolder(const std::filesystem::path& folder);
    // A file the player named (--remote-settings FILE); its absence is warned about.
    static LocalRemoteSettings FromFile(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;

    const std::filesystem::path& Path() const { return path_; }
    // Parses the file again now, whether or not it changed.
    void Reload();

private:
    // Identifies one version of the file on disk; a rewrite changes at least one field.
    struct Stamp {
        bool exists = false;
        unsigned long long inode = 0;
        long long size = 0;
        long long modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    LocalRemoteSettings(std::filesystem::path file, bool named);
    Stamp CurrentStamp() const;
    const RemoteSettingsValues& Current() const;
    void Load(const Stamp& stamp) const;

    std::filesystem::path path_;
    bool named_;
    // Reading may reparse a changed file, so the cache is mutable behind the const getters.
    mutable Stamp stamp_;
    mutable std::optional<RemoteSettingsValues> values_;
};

}  // namespace ruvi
