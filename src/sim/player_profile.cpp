/*
 * Serves one fixed table of player profiles, built on first use and handed out by reference, and
 * looks up a single one by exact name.
 */
#include "sim/player_profile.h"

namespace ruvi {

const std::vector<PlayerProfile>& PlayerProfile::All() {
    static const std::vector<PlayerProfile> profiles{
        {"idle", 0, 0, 0, true, true},
        {"casual", 2.5f, 0.7f, 0.05f, true, true},
        {"active", 8.57f, 0.9f, 0.2f, true, true},
        {"bot", 8.57f, 0.9f, 0.2f, true, false},
    };
    return profiles;
}

std::optional<PlayerProfile> PlayerProfile::Find(const std::string& name) {
    for (const PlayerProfile& profile : All()) {
        // Returned as a copy, so a caller's changes never reach the shared table.
        if (profile.name == name) return profile;
    }
    return std::nullopt;
}

}  // namespace ruvi
