#pragma once

#include <string>

namespace CLI {
class App;
}

namespace ruvi {

// The options every command shares, as the user typed them (paths are taken literally; an empty
// string means "not given").
struct AppOptions {
    std::string contentDir;
    std::string assetsDir;
    std::string dataDir;
    std::string remoteSettings;
    std::string lang;               // "en-US" or "ru-RU"; empty = from the system language
    std::string logLevel = "info";  // trace, debug, info, warn, error or off; -v is debug
};

// Declares --content, --assets, --data-dir, --remote-settings, --lang, -v and --log-level on the
// top-level app.
void AddGlobalOptions(CLI::App& app, AppOptions& options);

// Sets the log's level as the options ask (after the parse).
void ApplyLogLevel(const AppOptions& options);

}  // namespace ruvi
