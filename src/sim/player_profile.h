#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ruvi {

// How a simulated player fishes: how often a swipe goes out while a fish is in reach and how many
// of them land; whether solved quests and money boxes are claimed; and whether the player looks
// after the rest
// of the meta game (chests, team, items, fishnet, the quests done by a tap elsewhere, the
// ascent). The shop is always visited on the policy's interval.
struct PlayerProfile {
    std::string name;
    float swipesPerSecond = 0;
    float landedShare = 0;
    // Landed swipes that catch a second fish on their way.
    float secondHitShare = 0;
    bool claimsRewards = true;
    bool tendsMeta = true;

    // idle (only claims and buys), casual, active (the autoplay bot's rate), and "bot": the active
    // rate claiming only quests and money boxes, as the headless game's bot plays today.
    static const std::vector<PlayerProfile>& All();
    static std::optional<PlayerProfile> Find(const std::string& name);
};

}  // namespace ruvi
