#pragma once

#include <utility>

namespace ruvi {

class PlayerState;
struct ItemConfig;
struct TeamMemberConfig;
struct UpgradeConfig;

// What a player does for a quest nothing in the water advances: rates the game when asked, and
// skips the ones that may be skipped.
enum class QuestChore { NONE, RATE, SKIP };

// The choices a player makes outside the water: what to buy, when to travel on, when to retry a
// boss and when to go home. One set of rules for the autoplay bot on the screens and for the
// balance simulator, so that both play the same game.
class PlayPolicy {
public:
    // How often the player looks at the shop, and how long a finished level is enjoyed.
    static constexpr float SHOPPING_INTERVAL = 5;
    static constexpr float TRAVEL_DELAY = 2;
    // Going home pays once the run has stalled this long (no travel to a next level) and the
    // banked experience at least multiplies what a fish pays by ASCENT_GAIN.
    static constexpr float STALL_SECONDS = 30 * 60;
    static constexpr double ASCENT_GAIN = 3;

    // The upgrade screen offers a line once its boat is owned and while it is below its limit.
    static bool IsOffered(const PlayerState& state, const UpgradeConfig& line);
    // The cheapest offered line the money buys; null when none.
    static const UpgradeConfig* CheapestUpgrade(const PlayerState& state);
    // The cheapest unlocked team member (hire or next level) the pearls buy; null when none.
    static const TeamMemberConfig* CheapestMember(const PlayerState& state);
    // An owned item ready for its next level (copies and pearls at hand); null when none.
    static const ItemConfig* ItemToLevelUp(const PlayerState& state);
    // The best unequipped item of level 1 or more and the slot it goes to (an empty one first,
    // else the weakest equipped item's); {null, -1} when nothing would improve.
    static std::pair<const ItemConfig*, int> ItemToEquip(const PlayerState& state);
    // A solved quest waits for its claim.
    static bool ShouldClaimQuest(const PlayerState& state);
    // The chore the current quest asks for; NONE while a solved quest waits for its claim.
    static QuestChore ChoreFor(const PlayerState& state);
    // The quest being worked on asks for spins of the lucky wheel: worth a video when no spin is free.
    static bool ShouldSpinForQuest(const PlayerState& state);
    // The fishnet is full: its button lights up and the player empties it.
    static bool ShouldEmptyFishnet(const PlayerState& state);
    // The boss time ran out and the escaped boss has left the water.
    static bool ShouldRetryBoss(const PlayerState& state);
    static bool ShouldTravel(const PlayerState& state, float completeForSeconds);
    static bool IsAscentWorthTaking(const PlayerState& state, float secondsSinceTravel);
};

}  // namespace ruvi
