#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/stores/in_memory_save_store.h"
#include "sim/player_profile.h"
#include "sim/sim_timeline.h"
#include "sim/sim_water.h"
#include "state/exp_clock.h"
#include "state/fisher_clock.h"
#include "state/player_state.h"
#include "state/quest_tracker.h"

namespace ruvi {

// Plays the game on the real rules as fast as the machine allows: one PlayerState on the
// content, with in-memory stores, a seeded random source and a manual clock, and no scene. The
// water is SimWater, the hand is a PlayerProfile, the choices are PlayPolicy's; the timers of
// the scene (fisherman, chests, fishnet, experience, boss clock) run in fixed steps. The same
// content, profile and seed give the same run.
class Simulator {
public:
    static constexpr double STEP = 0.05;

    Simulator(GlobalConfig& config, const PlayerProfile& profile, std::uint32_t seed);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Plays on until `seconds` of play have passed in all, calling `progress` with the seconds
    // played now and then (every simulated minute).
    void RunUntil(double seconds, const std::function<void(double)>& progress = {});
    // Plays on until `done` holds (checked every step) or `seconds` of play have passed.
    void RunUntil(double seconds, const std::function<bool()>& done);

    double Now() const { return now_; }
    const PlayerState& State() const { return state_; }
    const SimTimeline& Timeline() const { return timeline_; }
    const PlayerProfile& Profile() const { return profile_; }

private:
    void Step();
    void Fish();
    void RunTimers();
    void PullChest();
    void LandChests();
    void Shop();
    void TendMeta();
    // Opens the held chests of `type` whose countdown has run out, as their screens do.
    void OpenReadyChests(ChestType type);
    void AdvanceQuestsByHand();
    void Ascend();
    void NoteLevel();

    PlayerProfile profile_;
    InMemorySaveStore saveStore_;
    InMemoryPreferenceStore preferences_;
    InMemoryRemoteSettings settings_;
    SeededRandomSource gameRandom_;
    SeededRandomSource handRandom_;
    ManualClock clock_;
    PlayerState state_;
    QuestTracker quests_;
    SimTimeline timeline_;
    SimWater water_;

    long long steps_ = 0;
    double now_ = 0;
    float swipeCredit_ = 0;
    float shopTimer_ = 0;
    float completeFor_ = 0;
    ExpClock exp_;
    float minuteTimer_ = 0;
    FisherClock fisher_;
    double lastTravel_ = 0;
    int bossSpawnsSeen_ = 0;
    struct Hooked {
        double landsAt;
        const ChestConfig* chest;
    };
    std::vector<Hooked> hooked_;
};

}  // namespace ruvi
