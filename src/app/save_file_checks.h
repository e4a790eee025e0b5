#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ruvi {

// One reason a save file cannot be taken: the file, the key inside it (empty for the file as a
// whole) and the rule it breaks.
struct SaveProblem {
    std::string file;
    std::string key;
    std::string rule;

    std::string ToString() const;
    bool operator==(const SaveProblem&) const = default;
};

// The name of the preference store's file in the data folder.
inline constexpr const char* PREFERENCES_FILE = "prefs.json";

// Every file a player's save consists of: the save-store files, the store's ledger of
// purchases, the schedule of reminders and the preferences. `save show`, `save export`,
// `save import` and the save a recording starts from all go by this list.
const std::vector<std::string>& SaveFileNames();

// Whether the game restores `name` into the player's state (the save-store files and the
// preferences); the ledger and the schedule are read by their services.
bool IsRestoredFile(const std::string& name);

// Checks a file name that came from outside: it must be one of SaveFileNames(), which also
// keeps it a plain name inside the data folder. Empty when it may be used.
std::vector<SaveProblem> CheckSaveFileName(const std::string& name);

// Checks one file's object the way the game will read it: save-store files may hold only their
// own keys, each with a value the game takes (the same strict reads as the stores); the
// preferences may hold any key as an int, float or string, and the game's own keys with the
// type the game reads; the ledger and the schedule only what their services write.
std::vector<SaveProblem> CheckSaveFile(const std::string& name, const nlohmann::json& object);

}  // namespace ruvi
