// Saving: each group of the state goes to its store the moment the rules change it.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/services/utc_time.h"
#include "platform/stores/preference_store.h"
#include "platform/stores/save_store.h"
#include "state/player_state.h"
#include "state/save_json.h"
#include "state/save_keys.h"

namespace ruvi {

using namespace save_keys;

// Splits the 64 bits of the double into two 32-bit ints, with no rounding. For example, 1.0 has
// the bits 0x3FF0000000000000, so the low name gets 0 and the high name 1072693248.
void PlayerState::SaveDouble(IPreferenceStore& preferences, double i, const std::string& low_name,
                             const std::string& hi_name) {
    const auto bits = std::bit_cast<std::uint64_t>(i);
    preferences.SetInt(low_name, std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
    preferences.SetInt(hi_name, std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
    // Flushed only after both halves are set, because one half without the other spells a
    // different number.
    preferences.Flush();
}

// Reverses SaveDouble(). Two missing halves give 0.0, but any bit pattern is accepted, NaN
// included, so the caller has to check the result as RestoreState() does.
double PlayerState::LoadDouble(const IPreferenceStore& preferences, const std::string& low_name,
                               const std::string& hi_name) {
    // The low half was stored bit for bit as a signed int: take it back unsigned.
    const auto low = std::bit_cast<std::uint32_t>(static_cast<std::int32_t>(preferences.GetInt(low_name, 0)));
    const auto high = std::bit_cast<std::uint32_t>(static_cast<std::int32_t>(preferences.GetInt(hi_name, 0)));
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. A
    // signed low half would be sign-extended and overwrite the high half with ones.
    return std::bit_cast<double>((static_cast<std::uint64_t>(high) << 32) | low);
}

void PlayerState::SaveMainResource() {
    SaveDouble(*services.preferences, mainResource, MAIN_RESOURCE_LOW_NAME, MAIN_RESOURCE_HI_NAME);
}

void PlayerState::SavePearlResource() {
    services.saveStore->Save(PEARL_FILE, PEARL_RESOURCE, pearlResource);
}

// The map is keyed by config address, which means nothing in the next run, so the id is stored and
// RestoreById() finds the record again.
void PlayerState::SaveUpgrades() {
    SavedLevels saved;
    for (const auto& [config, level] : purchasedUpgrades) saved.entries.push_back({config->id, level});
    services.saveStore->Save(UPGRADES_FILE, UPGRADES, saved);
}

void PlayerState::SaveMembers() {
    SavedLevels saved;
    for (const auto& [config, level] : membersStates) saved.entries.push_back({config->id, level});
    services.saveStore->Save(MEMBERS_FILE, MEMBERS, saved);
}

void PlayerState::SaveItems() {
    SavedItems saved;
    for (const auto& [config, state] : itemsStates) saved.entries.push_back({config->id, state});
    services.saveStore->Save(ITEMS_FILE, ITEMS, saved);
}

// An empty slot is written as -1 rather than skipped, because position identifies the slot: 7,
// empty, 3 becomes 7, -1, 3. This shares a file with SaveItems() under a different key.
void PlayerState::SaveSlots() {
    SavedIds saved;
    for (const ItemConfig* item : itemSlots) saved.ids.push_back(item != nullptr ? item->id : -1);
    services.saveStore->Save(ITEMS_FILE, SLOTS, saved);
}

// The three values go out in one call because they depend on each other: RestoreState() lowers
// claims that exceed the solved count.
void PlayerState::SaveQuests() {
    services.saveStore->SetValues(
        QUESTS_FILE, {{QUESTS_SOLVED, questsSolved}, {QUESTS_CLAIMED, questsClaimed}, {QUEST_PROGRESS, questProgress}});
}

// Progress within the wave is not written, only the wave itself.
void PlayerState::SaveProgress() {
    services.preferences->SetInt(LEVEL, levelNumber);
    services.preferences->SetInt(BEST_LEVEL, bestLevel);
    services.preferences->SetInt(WAVE, waveNumber);
}

void PlayerState::SaveChests() {
    SavedChests saved;
    for (const PlayerChestPtr& chest : playerChests) {
        // A chest whose kind left the content keeps no id to save; -1 matches no kind, so it
        // comes back the same way.
        const int id = chest->chestConfig != nullptr ? chest->chestConfig->id : -1;
        // The items are positions in the content's item list, not ids, so reordering that list
        // changes what a saved chest holds.
        saved.chests.push_back({id, chest->time, chest->items});
    }
    services.saveStore->Save(CHESTS_FILE, CHESTS, saved);
}

// Written as a pair because Ascend() moves experience from one to the other; saving only one could
// count it twice or lose it.
void PlayerState::SaveExp() {
    services.saveStore->SetValues(EXP_FILE, {{EXP, exp}, {EXP_NEXT, expNext}});
}

void PlayerState::SaveFacebook() {
    services.saveStore->SetValues(
        FACEBOOK_FILE, {{IS_FACEBOOK_CONNECTED, isFacebookConnected}, {FACEBOOK_FRIENDS, facebookFriends}});
}

void PlayerState::SaveRate() { services.saveStore->Save(RATE_FILE, IS_RATE, isRate); }

void PlayerState::SaveRoulette() {
    services.saveStore->SetValues(ROULETTE_FILE, {{FREE_SPINS, freeSpins}, {JACKPOT, jackpot}});
}

// The day and the reward flag belong together: ClaimDaily() advances one and clears the other, and
// an old flag beside a new day would allow a second claim.
void PlayerState::SaveDaily() {
    services.saveStore->SetValues(DAILY_FILE, {{DAILY_DAYS, dailyDays},
                                               {DAY_CHECK_TIME, dayCheckTime},
                                               {DAY, day},
                                               {DAILY_REWARD, dailyReward}});
}

// Negative counts continue at 0, so days 3 and day -2 become 3 and 0. A day past the end of the
// list is left as it is, since GetDay() clamps it when reading.
void PlayerState::RestoreDaily() {
    dailyDays = services.saveStore->Load(DAILY_FILE, DAILY_DAYS, 0);
    dayCheckTime = services.saveStore->Load(DAILY_FILE, DAY_CHECK_TIME, ZERO_DATE);
    day = services.saveStore->Load(DAILY_FILE, DAY, 0);
    dailyReward = services.saveStore->Load(DAILY_FILE, DAILY_REWARD, false);
    if (dailyDays < 0 || day < 0) {
        // Logged before the correction, so the message shows the values as they were saved.
        spdlog::warn("saved daily days {} and day {} must not be negative; continuing at {} and {}", dailyDays, day,
                     std::max(dailyDays, 0), std::max(day, 0));
        dailyDays = std::max(dailyDays, 0);
        day = std::max(day, 0);
    }
}

// Writes every known kind, not just the changed one, as 1 or 0 per flag.
void PlayerState::SaveFishState() {
    for (const auto& [config, state] : fishStates) {
        const auto id = static_cast<size_t>(state.id);
        // The fish id is the index into the name tables. An id outside them, including a negative
        // one turned huge by the cast, makes at() throw.
        services.preferences->SetInt(fishStateCapturedNames.at(id), state.isCaptured ? 1 : 0);
        services.preferences->SetInt(fishStateReachedNames.at(id), state.isReached ? 1 : 0);
    }
}

void PlayerState::SaveTutorial() { services.saveStore->Save(TUTORIAL_FILE, TUTORIALS, tutorial); }

// With nothing saved, the tutorial starts from a default TutorialState.
void PlayerState::LoadTutorial() {
    tutorial = services.saveStore->Load(TUTORIAL_FILE, TUTORIALS, TutorialState{});
}

// Covers gold mode only; the crit and value bonuses are not written here. The time is in seconds,
// as Gold() sets it.
void PlayerState::SaveBonuses() {
    services.preferences->SetFloat(GOLD_TIME, goldTime);
    services.preferences->SetInt(IS_GOLD, gold ? 1 : 0);
}

// Runs the group saves under one commit scope. Roulette, daily reward, fish states, tutorial and
// gold mode are not among them and rely on their own save methods. RestoreState() calls this after
// its checks, so corrected values replace the damaged ones in the stores.
void PlayerState::SaveState() {
    const CommitScope commit = SaveTogether();
    SaveMainResource();
    SavePearlResource();
    SaveUpgrades();
    SaveMembers();
    SaveItems();
    SaveSlots();
    SaveQuests();
    SaveProgress();
    SaveChests();
    SaveExp();
    SaveFacebook();
    SaveRate();
}

}  // namespace ruvi
