/*
 * Chooses where settings, logs and screenshots go, and carries older files over to those places.
 * PrepareMachineFolders either keeps everything under an explicit data folder or creates the
 * default folders and then tries to move each listed file into them. A folder that cannot be made
 * stops the call with an exception, while a file that cannot be moved is only logged.
 */
#include "app/machine_folders.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <system_error>

#include "platform/services/local_ad_network.h"
#include "platform/services/local_ad_settings.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_event_analytics.h"
#include "platform/services/local_remote_settings.h"
#include "platform/services/local_social_service.h"
#include "platform/services/local_store.h"
#include "platform/services/service_keys.h"
#include "platform/stores/data_folder.h"
#include "platform/stores/window_placement_file.h"

namespace ruvi {
namespace fs = std::filesystem;
namespace {

// The files looked for in the data folder and moved to the config folder; a name missing here
// stays behind.
const char* const CONFIG_FILES[] = {WindowPlacement::FILE_NAME,     LocalRemoteSettings::FILE_NAME,
                                    LocalAdSettingsFile::FILE_NAME, LocalStore::SETTINGS_FILE,
                                    LocalSocialService::FILE_NAME,  ServiceKeys::FILE_NAME};
const char* const STATE_FILES[] = {LocalAdNetwork::LOG_FILE_NAME, LocalEventAnalytics::FILE_NAME,
                                   LocalAttribution::FILE_NAME};

// A folder that already exists is no error, so this can run at each start.
void Make(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error(fmt::format("cannot create the folder '{}': {}", folder.string(), error.message()));
}

void MoveOnce(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // A missing source is the usual case once the files have moved. When both places hold the
    // file, the new one wins and the old one stays untouched.
    if (!fs::is_regular_file(from, error) || fs::exists(to, error)) return;
    fs::rename(from, to, error);
    if (error) {
        // Another file system: a copy, then the old one goes.
        fs::copy_file(from, to, error);
        // The source goes only after a complete copy, so a failed copy does not lose it.
        if (!error) fs::remove(from, error);
    }
    if (error) {
        spdlog::warn("{} could not be moved to {}: {}; it is left where it is", from.string(), to.string(),
                     error.message());
        return;
    }
    spdlog::info("moved {} to {}", from.string(), to.string());
}

}  // namespace

MachineFolders PrepareMachineFolders(const AppPaths& paths, const fs::path& dataFolder) {
    // An explicit data folder serves as config and state folder at once, so nothing is created or
    // moved.
    if (!paths.dataDir.empty()) return {dataFolder, dataFolder, dataFolder / "screenshots"};
    MachineFolders folders{DefaultConfigFolder(), DefaultStateFolder(),
                           PicturesFolder() / MachineFolders::SCREENSHOT_FOLDER};
    // The folders must exist before the moves, as neither a rename nor a copy creates the
    // destination's parent.
    Make(folders.config);
    Make(folders.state);
    for (const char* name : CONFIG_FILES) MoveOnce(dataFolder / name, folders.config / name);
    for (const char* name : STATE_FILES) MoveOnce(dataFolder / name, folders.state / name);
    return folders;
}

}  // namespace ruvi
