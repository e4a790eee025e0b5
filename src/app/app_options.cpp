/*
 * Binds the shared command-line flags to the fields of one AppOptions and turns the chosen log
 * level into spdlog's global level. CLI11 keeps references to those fields and fills them while
 * parsing, so the options object must outlive the parse, and the level can be applied only
 * afterwards.
 */
#include "app/app_options.h"

#include <spdlog/spdlog.h>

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
    // No existence check here, unlike the two folders above, so a folder that is not there yet is
    // accepted.
    app.add_option("--data-dir", options.dataDir, "folder of the player's progress")->option_text("DIR");
    app.add_option("--remote-settings", options.remoteSettings, "remote settings file ({\"key\": value})")
        ->option_text("FILE");
    app.add_option("--lang", options.lang, "language of the texts (default: from the system language)")
        ->check(CLI::IsMember(std::vector<std::string>{LANG_ENGLISH, LANG_RUSSIAN}))
        ->option_text("LANG");
    auto* verbose = app.add_flag_callback(
        "-v,--verbose", [&options] { options.logLevel = "debug"; },
        "Show routine notices in the log too (the same as --log-level debug)");
    // Both flags write logLevel, so giving them together is a parse error.
    app.add_option("--log-level", options.logLevel, "How much the log on stderr says (default: info)")
        ->check(CLI::IsMember(std::vector<std::string>{"trace", "debug", "info", "warn", "error", "off"}))
        ->option_text("LEVEL")
        ->excludes(verbose);
}

void ApplyLogLevel(const AppOptions& options) {
    // from_str turns an unknown name into "off"; the list checked at parsing keeps a typo from
    // silencing the log.
    spdlog::set_level(spdlog::level::from_str(options.logLevel));
}

}  // namespace ruvi
