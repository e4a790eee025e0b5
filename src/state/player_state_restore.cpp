// Restoring: the whole state rebuilt from the stores at start (and again by the restart boost).
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/services/remote_settings.h"
#include "platform/services/social_service.h"
#include "platform/services/utc_time.h"
#include "platform/stores/preference_store.h"
#include "platform/stores/save_store.h"
#include "state/player_state.h"
#include "state/save_json.h"
#include "state/save_keys.h"
#include "state/save_limits.h"

namespace ruvi {

using namespace save_keys;

namespace {

// Rebuilds `map` from saved (id, value) pairs in saved order; every record with that id gets the
// value, and ids that match no record are dropped.
template <typename Config, typename Value, typename Saved, typename ValueOf>
void RestoreById(OrderedMap<const Config*, Value>& map, const std::vector<Config>& records,
                 const std::vector<Saved>& saved, const char* what, ValueOf valueOf) {
    map.Clear();
    for (const Saved& entry : saved) {
        bool matched = false;
        for (const Config& record : records) {
            if (record.id != entry.id) continue;
            map.Set(&record, valueOf(entry));
            matched = true;
        }
        if (!matched) spdlog::info("saved {} id {} matches no record and is dropped", what, entry.id);
    }
}

// Bought levels only grow from 0; a level below that would make the next one cheap or free, one
// near the largest int would overflow at the next purchase.
int BoughtLevel(const SavedLevel& saved, const char* what, int max = save_limits::MAX_BOUGHT_LEVEL) {
    if (saved.level >= 0 && saved.level <= max) return saved.level;
    const int sound = std::clamp(saved.level, 0, max);
    spdlog::warn("saved {} {} has level {}, outside 0 to {}; continuing at level {}", what, saved.id, saved.level,
                 max, sound);
    return sound;
}

// A saved count or level outside [min, max] continues at the nearest end.
int InRange(int value, int min, int max, const char* what) {
    if (value >= min && value <= max) return value;
    const int sound = std::clamp(value, min, max);
    spdlog::warn("saved {} {} is outside {} to {}; continuing at {}", what, value, min, max, sound);
    return sound;
}

// The same for amounts and times; a value that is not a number at all continues at `min`.
template <typename Real>
Real InRange(Real value, Real min, Real max, const char* what) {
    if (value >= min && value <= max) return value;
    const Real sound = std::isnan(value) ? min : std::clamp(value, min, max);
    spdlog::warn("saved {} {} is outside {} to {}; continuing at {}", what, value, min, max, sound);
    return sound;
}

// Lists longer than any play could make them keep their first entries.
template <typename T>
std::vector<T> FirstEntries(std::vector<T> list, std::size_t max, const char* what) {
    if (list.size() <= max) return list;
    spdlog::warn("saved {} list has {} entries, more than {}; the rest are left out", what, list.size(), max);
    list.resize(max);
    return list;
}

// The friend ids as the friends page may use them: each a social id, none twice, at most
// MAX_FRIENDS. An id never reaches the log (it belongs to another person); an entry is named by its
// place in the file.
std::vector<std::string> SoundFriends(std::vector<std::string> saved) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (!IsSocialId(saved[i])) {
            spdlog::warn("{}: {}[{}] is not a friend id ({}); it is left out", FACEBOOK_FILE, FACEBOOK_FRIENDS, i,
                         SOCIAL_ID_RULE);
        } else if (std::find(kept.begin(), kept.end(), saved[i]) != kept.end()) {
            spdlog::warn("{}: {}[{}] repeats an earlier friend; it is left out", FACEBOOK_FILE, FACEBOOK_FRIENDS, i);
        } else {
            kept.push_back(std::move(saved[i]));
        }
    }
    if (kept.size() > save_limits::MAX_FRIENDS) {
        spdlog::warn("{}: {} holds {} friends, more than {}; the later ones are left out", FACEBOOK_FILE,
                     FACEBOOK_FRIENDS, kept.size(), save_limits::MAX_FRIENDS);
        kept.resize(save_limits::MAX_FRIENDS);
    }
    return kept;
}

}  // namespace

void PlayerState::RestoreState() {
    ISaveStore& save = *services.saveStore;
    IPreferenceStore& prefs = *services.preferences;

    Init();
    mainResource = LoadDouble(prefs, MAIN_RESOURCE_LOW_NAME, MAIN_RESOURCE_HI_NAME);
    // Two damaged halves can spell NaN or infinity, which every price check would let through.
    if (!std::isfinite(mainResource) || mainResource < 0) {
        spdlog::warn("saved money {} is not an amount; continuing with 0", mainResource);
        mainResource = 0;
    }

    pearlResource = InRange(save.Load(PEARL_FILE, PEARL_RESOURCE, 0), 0, std::numeric_limits<int>::max(), "pearls");
    levelNumber = InRange(prefs.GetInt(LEVEL, 0), 0, save_limits::MAX_LEVEL_NUMBER, "level");
    bestLevel = InRange(prefs.GetInt(BEST_LEVEL, 0), levelNumber, save_limits::MAX_LEVEL_NUMBER, "best level");
    waveNumber = prefs.GetInt(WAVE, 0);
    // A wave saved before the level lost waves in a content update would point past the list.
    const int waveCount = static_cast<int>(GetLevel(0).waves.size());
    if (waveCount > 0 && (waveNumber < 0 || waveNumber >= waveCount)) {
        const int clamped = std::clamp(waveNumber, 0, waveCount - 1);
        spdlog::warn("saved wave {} is outside the {} waves of level {}; continuing at wave {}",
                     waveNumber, waveCount, levelNumber, clamped);
        waveNumber = clamped;
    }
    questsSolved = save.Load(QUESTS_FILE, QUESTS_SOLVED, 0);
    questsClaimed = save.Load(QUESTS_FILE, QUESTS_CLAIMED, 0);
    // Claims never run ahead of solved quests; a hand-edited save must not hand out rewards.
    if (questsSolved < 0 || questsClaimed < 0 || questsClaimed > questsSolved) {
        const int solved = std::max(questsSolved, 0);
        const int claimed = std::clamp(questsClaimed, 0, solved);
        spdlog::warn("saved quests (solved {}, claimed {}) do not add up; continuing at solved {}, claimed {}",
                     questsSolved, questsClaimed, solved, claimed);
        questsSolved = solved;
        questsClaimed = claimed;
    }
    questProgress = InRange(save.Load(QUESTS_FILE, QUEST_PROGRESS, 0.0), 0.0, save_limits::MAX_QUEST_PROGRESS,
                            "quest progress");
    constexpr int MAX_INT = std::numeric_limits<int>::max();
    exp = InRange(save.Load(EXP_FILE, EXP, 0), 0, MAX_INT, "experience");
    expNext = InRange(save.Load(EXP_FILE, EXP_NEXT, 0), 0, MAX_INT, "experience to bank");
    freeSpins = InRange(save.Load(ROULETTE_FILE, FREE_SPINS, FREE_SPINS_DEFAULT), 0, MAX_INT, "free spins");
    jackpot = InRange(save.Load(ROULETTE_FILE, JACKPOT,
                                services.settings->GetInt(JACKPOT_START_SETTING, JACKPOT_START_DEFAULT)),
                      0, MAX_INT, "jackpot");
    isRate = save.Load(RATE_FILE, IS_RATE, false);
    isFacebookConnected = save.Load(FACEBOOK_FILE, IS_FACEBOOK_CONNECTED, false);
    facebookFriends = SoundFriends(FirstEntries(save.Load(FACEBOOK_FILE, FACEBOOK_FRIENDS, SavedNames{}).names,
                                                save_limits::MAX_LIST_ENTRIES, "friends"));

    RestoreById(purchasedUpgrades, globalConfig->upgrades,
                FirstEntries(save.Load(UPGRADES_FILE, UPGRADES, SavedLevels{}).entries,
                             save_limits::MAX_LIST_ENTRIES, "upgrades"),
                "upgrade", [&](const SavedLevel& e) {
                    const UpgradeConfig* line = nullptr;
                    for (const UpgradeConfig& u : globalConfig->upgrades) {
                        if (u.id == e.id) line = &u;
                    }
                    return BoughtLevel(e, "upgrade",
                                       line != nullptr && line->maxValue > 0 ? line->maxValue
                                                                            : save_limits::MAX_BOUGHT_LEVEL);
                });
    RestoreById(membersStates, globalConfig->members,
                FirstEntries(save.Load(MEMBERS_FILE, MEMBERS, SavedLevels{}).entries,
                             save_limits::MAX_LIST_ENTRIES, "members"),
                "member", [](const SavedLevel& e) { return BoughtLevel(e, "member"); });
    RestoreById(itemsStates, globalConfig->items,
                FirstEntries(save.Load(ITEMS_FILE, ITEMS, SavedItems{}).entries, save_limits::MAX_LIST_ENTRIES,
                             "items"),
                "item", [](const SavedItem& e) {
                    // The copies a level-up needs double with each level; a hand-edited level
                    // past what an int can count would break the item screen.
                    ItemState state = e.state;
                    state.level = std::clamp(state.level, 0, MAX_ITEM_LEVEL);
                    if (state.level != e.state.level) {
                        spdlog::warn("saved item {} has level {}, outside 0 to {}; continuing at level {}", e.id,
                                     e.state.level, MAX_ITEM_LEVEL, state.level);
                    }
                    state.count = InRange(state.count, 0, std::numeric_limits<int>::max(), "item count");
                    return state;
                });
    const std::vector<int> slots = FirstEntries(save.Load(ITEMS_FILE, SLOTS, SavedIds{}).ids, itemSlots.size(), "slot");
    for (size_t i = 0; i < itemSlots.size(); ++i) {
        itemSlots[i] = i < slots.size() && slots[i] != -1 ? globalConfig->GetItemConfig(slots[i])
                                                          : nullptr;
    }

    RestoreDaily();

    // A second restore in one run (the restart boost) rebuilds every chest: the events of the
    // chests it replaces go first, so each chest has exactly one event afterwards. Other events
    // stay.
    std::vector<PlayerEventPtr> replaced;
    for (const PlayerEventPtr& e : playerEvents) {
        if (std::any_of(playerChests.begin(), playerChests.end(),
                        [&](const PlayerChestPtr& c) { return e->eventData == c; })) {
            replaced.push_back(e);
        }
    }
    for (const PlayerEventPtr& e : replaced) RemoveEvent(e);
    playerChests.clear();
    for (const PlayerChestSaveData& data : FirstEntries(save.Load(CHESTS_FILE, CHESTS, SavedChests{}).chests,
                                                        save_limits::MAX_LIST_ENTRIES, "chest")) {
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = globalConfig->GetChestConfig(data.chestConfigId);
        if (chest->chestConfig == nullptr) {
            spdlog::info("saved chest kind {} matches no chest; the chest is kept without a kind",
                         data.chestConfigId);
        }
        chest->time = InRange(data.time, 0.0f, static_cast<float>(save_limits::MAX_CHEST_SECONDS), "chest time");
        // Contents are positions in the item list; one past its end (the list shrank in a
        // content update) could not be handed out when the chest opens.
        const int itemCount = static_cast<int>(globalConfig->items.size());
        for (int index : data.itemsIds) {
            if (index >= 0 && index < itemCount) {
                chest->items.push_back(index);
            } else {
                spdlog::warn("saved chest content {} is outside the {} items and is dropped", index,
                             itemCount);
            }
        }
        AddChest(chest, false);
    }

    for (const auto* templates : {&globalConfig->fishes, &globalConfig->bossFishes}) {
        for (const FishTemplate& fish : *templates) {
            const FishConfig& config = fish.fishConfig;
            const auto id = static_cast<size_t>(config.id);
            fishStates.Set(&config, FishState{config.id,
                                              prefs.GetInt(fishStateReachedNames[id], 0) == 1,
                                              prefs.GetInt(fishStateCapturedNames[id], 0) == 1});
        }
    }

    LoadTutorial();
    SaveState();
    CalculateAll();
    ComeBack();
    stateObservers.Notify([](IStateObserver& o) { o.OnStateInit(); });
    StartLevel();
}

}  // namespace ruvi
