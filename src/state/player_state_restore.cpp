// Restoring: the whole state rebuilt from the stores at start (and again by the restart boost).
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/services/remote_settings.h"
#include "platform/services/utc_time.h"
#include "platform/stores/preference_store.h"
#include "platform/stores/save_store.h"
#include "state/player_state.h"
#include "state/save_json.h"
#include "state/save_keys.h"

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

// Bought levels only grow from 0; a level below that would make the next one cheap or free.
int BoughtLevel(const SavedLevel& saved, const char* what) {
    if (saved.level >= 0) return saved.level;
    spdlog::warn("saved {} {} has level {}; continuing at level 0", what, saved.id, saved.level);
    return 0;
}

}  // namespace

void PlayerState::RestoreState() {
    ISaveStore& save = *services.saveStore;
    IPreferenceStore& prefs = *services.preferences;

    Init();
    FinishDailyClaim();
    mainResource = LoadDouble(prefs, MAIN_RESOURCE_LOW_NAME, MAIN_RESOURCE_HI_NAME);
    // Two damaged halves can spell NaN or infinity, which every price check would let through.
    if (!std::isfinite(mainResource)) {
        spdlog::warn("saved money {} is not an amount; continuing with 0", mainResource);
        mainResource = 0;
    }

    pearlResource = save.Load(PEARL_FILE, PEARL_RESOURCE, 0);
    levelNumber = prefs.GetInt(LEVEL, 0);
    bestLevel = prefs.GetInt(BEST_LEVEL, 0);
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
    questProgress = save.Load(QUESTS_FILE, QUEST_PROGRESS, 0.0);
    exp = save.Load(EXP_FILE, EXP, 0);
    expNext = save.Load(EXP_FILE, EXP_NEXT, 0);
    freeSpins = save.Load(ROULETTE_FILE, FREE_SPINS, FREE_SPINS_DEFAULT);
    jackpot = save.Load(ROULETTE_FILE, JACKPOT,
                        services.settings->GetInt(JACKPOT_START_SETTING, JACKPOT_START_DEFAULT));
    isRate = save.Load(RATE_FILE, IS_RATE, false);
    isFacebookConnected = save.Load(FACEBOOK_FILE, IS_FACEBOOK_CONNECTED, false);
    facebookFriends = save.Load(FACEBOOK_FILE, FACEBOOK_FRIENDS, std::vector<std::string>{});

    RestoreById(purchasedUpgrades, globalConfig->upgrades,
                save.Load(UPGRADES_FILE, UPGRADES, SavedLevels{}).entries, "upgrade",
                [](const SavedLevel& e) { return BoughtLevel(e, "upgrade"); });
    RestoreById(membersStates, globalConfig->members,
                save.Load(MEMBERS_FILE, MEMBERS, SavedLevels{}).entries, "member",
                [](const SavedLevel& e) { return BoughtLevel(e, "member"); });
    RestoreById(itemsStates, globalConfig->items,
                save.Load(ITEMS_FILE, ITEMS, SavedItems{}).entries, "item", [](const SavedItem& e) {
                    // The copies a level-up needs double with each level; a hand-edited level
                    // past what an int can count would break the item screen.
                    ItemState state = e.state;
                    state.level = std::clamp(state.level, 0, MAX_ITEM_LEVEL);
                    if (state.level != e.state.level) {
                        spdlog::warn("saved item {} has level {}, outside 0 to {}; continuing at level {}", e.id,
                                     e.state.level, MAX_ITEM_LEVEL, state.level);
                    }
                    return state;
                });
    const std::vector<int> slots = save.Load(ITEMS_FILE, SLOTS, SavedIds{}).ids;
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
    for (const PlayerChestSaveData& data : save.Load(CHESTS_FILE, CHESTS, SavedChests{}).chests) {
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = globalConfig->GetChestConfig(data.chestConfigId);
        if (chest->chestConfig == nullptr) {
            spdlog::info("saved chest kind {} matches no chest; the chest is kept without a kind",
                         data.chestConfigId);
        }
        chest->time = data.time;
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
    stateObservers.Notify([](IStateObserver& o) { o.OnStateInit(); });
    StartLevel();
}

}  // namespace ruvi
