#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ruvi {

// How the local ad network behaves, so players and tests can see every path of a rewarded
// video: no fill, slow fills, videos that fail to show.
struct LocalAdSettings {
    // Chance, 0 to 1, that a load ends with a video ready; otherwise it fails.
    float fillRate = 1.0f;
    // Seconds from a load request to its outcome.
    float latencySeconds = 2.0f;
    // Chance, 0 to 1, that showing a ready video fails.
    float showFailChance = 0.0f;
    // Length of one video in seconds.
    float videoSeconds = 5.0f;
    // Whether the player lives where a consent dialog applies: the service then tells the game
    // to ask, and serves personalised ads only with consent.
    bool consentRegion = true;
};

// The settings from a file and what was wrong with it.
struct LocalAdSettingsFile {
    static constexpr const char* FILE_NAME = "ads.json";

    LocalAdSettings settings;
    // One message per fault, naming the file, the JSON path and the rule; the faulty key keeps
    // its default, the other keys are used.
    std::vector<std::string> problems;
};

// Reads { "fillRate": 0.5, "latencySeconds": 2, "showFailChance": 0, "videoSeconds": 5,
// "consentRegion": true }; every key is optional. A missing file gives the defaults; problems are also logged as
// warnings.
LocalAdSettingsFile LoadLocalAdSettings(const std::filesystem::path& file);

}  // namespace ruvi
