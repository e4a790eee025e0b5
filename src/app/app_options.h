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
    std::string lang;  // "en-US" or "ru-RU"; empty = from the system language
};

// Declares --content, --assets, --data-dir, --remote-settings and --lang on the top-level app.
void AddGlobalOptions(CLI::App& app, AppOptions& options);

}  // namespace ruvi
