#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include "localization/start_language.h"

namespace ruvi {

void AddGlobalOptions(CLI::App& app, AppOptions& options) {
    app.add_option("--content", options.contentDir, "folder of the content files (world.json, levels.json ...)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--assets", options.assetsDir, "folder of the assets (art/, localization.json)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--data-dir", options.dataDir, "folder of the player's progress")->option_text("DIR");
    app.add_option("--remote-settings", options.remoteSettings, "remote settings file ({\"key\": value})")
        ->option_text("FILE");
    app.add_option("--lang", options.lang, "language of the texts (default: from the system language)")
        ->check(CLI::IsMember(std::vector<std::string>{LANG_ENGLISH, LANG_RUSSIAN}))
        ->option_text("LANG");
}

}  // namespace ruvi
