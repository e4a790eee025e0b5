#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ruvi {

// How a simulated player fishes: how often a swipe goes out while a fish is in reach, how many
// of them land, and whether the player looks after the meta game (quests, chests, team, items,
// fishnet, ascent). The shop is always visited on the policy's interval.
struct PlayerProfile {
    std::string name;
    float swipesPerSecond = 0;
    float landedShare = 0;
    // Landed swipes that catch a second fish on their way.
    float secondHitShare = 0;
    bool tendsMeta = true;

    // idle (only claims and buys), casual, active (the autoplay bot's rate), and "bot": the active
    // rate with the meta game left alone, as the headless game's bot plays today.
    static const std::vector<PlayerProfile>& All();
    static std::optional<PlayerProfile> Find(const std::string& name);
};

}  // namespace ruvi
