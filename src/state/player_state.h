#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/clock.h"
#include "platform/stores/save_store.h"
#include "state/observer_list.h"
#include "state/ordered_map.h"
#include "state/records/away_report.h"
#include "state/records/global_config.h"
#include "state/records/item_state.h"
#include "state/records/fish_state.h"
#include "state/records/player_chest.h"
#include "state/records/tutorial_state.h"
#include "state/state_observers.h"
#include "state/state_services.h"

namespace ruvi {

class IRandomSource;
struct FishBody;

using PlayerChestPtr = std::shared_ptr<PlayerChest>;

// The whole state of the one player, and the hub that tells screens and systems what changed.
// Every rule is a public operation here; each saves what it changes before it returns and then
// (or before, where the rule says so) notifies the matching observer list in registration order.
// The operations live in several files by theme: fishing, upgrades, chests and quests, stats,
// bonuses, persistence and restore.
class PlayerState {
public:
    static constexpr const char* MAIN_RESOURCE_LOW_NAME = "mainResource1";
    static constexpr const char* MAIN_RESOURCE_HI_NAME = "mainResource2";
    static constexpr int SLOT_COUNT = 4;
    // The highest item level whose copies (2 to the level) still fit an int.
    static constexpr int MAX_ITEM_LEVEL = 30;
    // The lucky wheel's jackpot grows by this much a spin and starts again from it once won.
    static constexpr int JACKPOT_STEP = 4;
    // A day in seconds: the daily reward is due this long after the last check.
    static constexpr double DAY_SECONDS = 86400;

    // Preference keys of each fish kind's flags, indexed by fish id; filled by Init.
    static std::vector<std::string> fishStateCapturedNames;
    static std::vector<std::string> fishStateReachedNames;

    PlayerState(GlobalConfig& config, StateServices services);
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;

    GlobalConfig* globalConfig;
    StateServices services;

    // Derived stats: recomputed from the saved levels, never saved.
    double damage = 0;
    double damageMult = 0;
    double reward = 0;
    int reputation = 0;
    int exp = 0;
    int expNext = 0;
    float expMult = 0;
    double mainResource = 0;
    int pearlResource = 0;
    int boatLevel = 0;
    int levelNumber = 0;
    int waveNumber = 0;
    int waveProgress = 0;
    bool isLevelComplete = false;
    int bestLevel = 0;
    float critChance = 0;
    float critMultiply = 0;
    double netIncome = 0;
    double netValue = 0;
    double netMax = 0;
    double netPrice = 0;
    float upgradePriceReduction = 0;
    float upgradeBoatPriceReduction = 0;
    float bossTime = 0;
    float bossCurrentTime = 0;
    bool isBossSpawned = false;
    FishBody* bossFish = nullptr;  // the spawner sets it and clears it before the fish goes
    int questsSolved = 0;
    int questsClaimed = 0;
    double questProgress = 0;
    int freeSpins = 0;
    int jackpot = 0;
    int day = 0;
    OrderedMap<const UpgradeConfig*, int> purchasedUpgrades;
    OrderedMap<const TeamMemberConfig*, int> membersStates;
    OrderedMap<const ItemConfig*, ItemState> itemsStates;
    std::array<const ItemConfig*, SLOT_COUNT> itemSlots{};
    OrderedMap<const FishConfig*, FishState> fishStates;
    TutorialState tutorial;
    std::vector<PlayerEventPtr> playerEvents;
    std::vector<PlayerChestPtr> playerChests;
    PlayerChestPtr activeChest;
    UtcTime dayCheckTime = ZERO_DATE;
    // The latest wall-clock time the game was seen running (ZERO_DATE before the first start).
    UtcTime lastSeen = ZERO_DATE;
    AwayReport away;
    bool dailyReward = false;
    int dailyDays = 0;
    // The last restore found a saved daily clock but no readable count of claimed quests.
    bool claimsUnread = false;
    bool isFacebookConnected = false;
    std::vector<std::string> facebookFriends;
    bool isRate = false;
    float goldTime = 0;
    bool gold = false;
    float bonusCritTime = 0;
    bool isBonusCrit = false;
    int bonusCritMult = 0;
    float bonusValueTime = 0;
    bool isBonusValue = false;
    int bonusValueMult = 0;

    // Observer lists.
    ObserverList<IMainResourceObserver> mainResourceObservers;
    ObserverList<IPearlResourceObserver> pearlResourceObservers;
    ObserverList<IDamageResourceObserver> damageObservers;
    ObserverList<IFishDamageObserver> fishDamageObservers;
    ObserverList<IUpgradeObserver> upgradeObservers;
    ObserverList<IWaveObserver> waveObservers;
    ObserverList<IStateObserver> stateObservers;
    ObserverList<IEventObserver> eventObservers;
    ObserverList<IQuestObserver> questObservers;
    ObserverList<ISlotObserver> slotObservers;
    ObserverList<IItemObserver> itemObservers;
    ObserverList<IChestObserver> chestObservers;
    ObserverList<IMemberObserver> memberObservers;
    ObserverList<IRouletteObserver> rouletteObservers;
    ObserverList<IFacebookObserver> facebookObservers;
    ObserverList<IRateObserver> rateObservers;
    ObserverList<ICritObserver> critObservers;
    ObserverList<ITimeObserver> timeObservers;
    ObserverList<IReputationObserver> reputationObservers;

    void AddMainResourceObserver(IMainResourceObserver* o) { mainResourceObservers.Add(o); }
    void RemoverMainResourceObserver(IMainResourceObserver* o) { mainResourceObservers.Remove(o); }
    void AddDamageObserver(IDamageResourceObserver* o) { damageObservers.Add(o); }
    void RemoveDamageObserver(IDamageResourceObserver* o) { damageObservers.Remove(o); }
    void AddFishDamageObserver(IFishDamageObserver* o) { fishDamageObservers.Add(o); }
    void RemoveFishDamageObserver(IFishDamageObserver* o) { fishDamageObservers.Remove(o); }
    void AddUpgradeObserver(IUpgradeObserver* o) { upgradeObservers.Add(o); }
    void RemoveUpgradeObserver(IUpgradeObserver* o) { upgradeObservers.Remove(o); }
    // Appends, then calls OnGoalProgress on the new observer alone so it draws itself at once.
    void AddWaveObserver(IWaveObserver* o);
    void RemoveWaveObserver(IWaveObserver* o) { waveObservers.Remove(o); }
    void AddStateObserver(IStateObserver* o) { stateObservers.Add(o); }
    void RemoveStateObserver(IStateObserver* o) { stateObservers.Remove(o); }

    // Fish ids from array order and the preference-key tables.
    void Init();
    // Levels repeat in a cycle: (levelNumber + offset) wrapped onto the level list.
    const LevelConfig& GetLevel(int offset = 0) const;
    const WaveConfig& GetWave() const;
    // The current wave is the last wave of the level.
    bool IsLastLevel() const;
    // How many times the level list has been played through in this run (0 on the first pass).
    int GetCycle() const;
    // A fish's lives in the current cycle: its content lives (for a boss at least the economy's
    // bossLivesInGoalFish times its level's first goal fish) grown by the economy's cycleGrowth.
    double GetFishLives(const FishConfig& fishConfig) const;
    // Gives a fish coming into the water its lives (and the full lives its catch pays by).
    void FillLives(FishBody& fish) const;
    // What a fish's catch pays by: the lives it came with.
    double GetFullLives(const FishBody& fish) const;
    int GetReputation() const { return reputation; }
    int GetExp() const { return exp; }
    const std::vector<PlayerEventPtr>& GetEvents() const { return playerEvents; }

    // Stats.
    double CalculateAdiitiveValue(UpgradeType upgradeType) const;
    double CalculateMultipliedValue(UpgradeType upgradeType) const;
    void CalculateAll();
    void RecalculateByUpgrade(UpgradeType upgrade);
    void CalculateDamage();
    void CalculateCritChance();
    void CalculateCritMultiply();
    void CalculateNetIncome();
    void CalculateNetMax();
    void CalculateBoat();
    void CalculateReputation();
    void CalculateReward();
    void CalculateNetPrice();
    void CalculateBossTime();
    void CalculateExp();
    void CalculatePriceReduction();
    void CalculateBoatPriceReduction();
    double GetDamage() const;
    int GetExpNext() const;
    // The ascent's factor on fish pay with `bankedExp` banked; now: GetAscentFactor(exp).
    double GetAscentFactor(int bankedExp) const;
    // What a fish pays after going home now, as a multiple of what it pays now.
    double GetAscentGain() const;
    // Going home now pays at least the economy's ascentMinGain.
    bool CanAscend() const;
    double GetUpgradeValue(UpgradeType upgradeType, int upgradeValue,
                           UpgradeAffectType affectType) const;

    // Fishing progress and currencies.
    void HitFish(FishBody& fish);
    void RewardMainResourceFromFish(FishBody& fish);
    void RewardMainResource(double value);
    void SpendMainResource(double value);
    void RewardPearlResource(int value);
    void SpendPearlResource(int value);
    // Credits the pearls of a store purchase once: the pearls and the purchase's token are saved
    // in one write, so a purchase delivered again (after a crash before the store heard of it)
    // credits nothing. False when `token` was credited before. The write is tried at once, but a
    // failed one (a full disk) leaves the credit in memory: see PurchasedPearlsSaved.
    bool RewardPurchasedPearls(int value, const std::string& token);
    // True once every purchase credited so far is on disk with its pearls.
    bool PurchasedPearlsSaved();
    bool HasMainResource(double value) const { return value <= mainResource; }
    bool HasPearlResource(int value) const { return pearlResource >= value; }
    double GetRewardOfTime(float time) const;
    // Under the economy's incomeFishPerSecond, what a second of income pays per unit of reward:
    // that many of the level's first goal fish. 0 while the setting is off.
    double GetLevelIncome() const;
    void RewardExp(int minutes);
    void StartLevel();
    void NextLevel();
    // Going home: the experience gathered in this run is banked (raising every fish's reward for
    // good), the run starts again at the first level, which must be played again, and the stats
    // are recomputed so the banked experience counts at once. Saves, then starts the level.
    void Ascend();
    // The spawner's weighted choice of the next fish from the current wave's kinds (the first
    // fish kind when the weights give none).
    const FishTemplate& ChooseWaveFish(IRandomSource& random) const;
    // The boss of a boss wave comes once per try: the first call on such a wave starts the boss
    // clock and returns the boss to bring; null otherwise.
    const FishTemplate* SpawnBossIfDue();
    void SetBossFish(FishBody* fish) { bossFish = fish; }
    // The boss leaves the water: forgets it when `fish` is the boss.
    void ForgetBossFish(const FishBody* fish);
    // The boss clock runs down while the boss swims and the level is not complete; true on the
    // tick it runs out.
    bool RunBossClock(float dt);
    void ResetBossClock() { bossCurrentTime = bossTime; }
    // The restart after an escape: the clock starts over and the boss comes again.
    void RestartBossWave();
    // The fishnet fills at its income up to its capacity; true on the fill that makes it full.
    bool FillFishnet(float seconds);
    // Pays the net's catch times `multiplier` and empties it; returns the money paid.
    double EmptyFishnet(double multiplier);
    void DetectFirstReach(const FishConfig& fishConfig);
    void DetectFirstCatch(const FishConfig& fishConfig);
    FishState GetFishState(const FishConfig& fishConfig) const;

    // Upgrade lines, team members, items and slots.
    int GetUpgradeLevel(const UpgradeConfig& upgrade) const;
    double GetUpgradePrice(const UpgradeConfig& upgrade) const;
    bool CanPurchaseUpgrade(const UpgradeConfig& upgrade) const;
    // The upgrade screen lists the line: its boat is owned and it is below its limit.
    bool IsUpgradeOffered(const UpgradeConfig& line) const;
    bool HasAvailableUpgrade() const;
    void PurchaseUpgrade(const UpgradeConfig& upgrade);
    int GetMemberLevel(const TeamMemberConfig& member) const;
    // The levels bought: what the member's effects count and what the screens show (a default member
    // is priced one level up before anyone hires him).
    int GetHiredLevel(const TeamMemberConfig& member) const;
    int GetMemberPrice(const TeamMemberConfig& member) const;
    bool CanPurchaseMember(const TeamMemberConfig& member) const;
    void PurchaseMember(const TeamMemberConfig& member);
    void AddItem(int itemIndex);
    void AddItem(const ItemConfig& item);
    ItemState GetItemState(const ItemConfig& itemConfig) const;
    int GetItemNextLevelCount(const ItemConfig& itemConfig) const;
    int GetItemPrice(const ItemConfig& itemConfig) const;
    // Raises the item's level by one for the copies the level needs; nothing happens without
    // those copies or at MAX_ITEM_LEVEL.
    void UpgradeItem(const ItemConfig& item);
    // The copies, the pearls and the level cap all allow the next level.
    bool CanLevelUpItem(const ItemConfig& item) const;
    // Pays the pearls and takes the copies of the next item level in one step; false, with
    // nothing spent, when CanLevelUpItem is false.
    bool LevelUpItem(const ItemConfig& item);
    void EquipItem(const ItemConfig* itemConfig, int slot);
    bool IsEquipedItem(const ItemConfig& item) const;

    // Chests, player events and quests.
    int GetChestCount() const;
    int GetChestCount(ChestType chestType) const;
    const ChestTemplate& GetRandomChest() const;
    void AddChest(const PlayerChestPtr& chest, bool IsCatch);
    void RemoveChest(const PlayerChestPtr& chest);
    void ClaimChest(const PlayerChestPtr& chest);
    bool HoldsChest(const PlayerChestPtr& chest) const;
    // Every held chest's opening countdown runs down by `seconds`, stopping at zero.
    void RunChestClocks(float seconds);
    // The chest the fisherman brought up becomes the player's: its opening time, and its item
    // draws (placeholders before the fixed tutorial chest has come). Saves the chests.
    void LandCaughtChest(const ChestConfig& config, IRandomSource& random);
    // Buys a chest of `config` for its pearls, ready to open, in one commit; null (nothing spent)
    // without the pearls.
    PlayerChestPtr PurchaseChest(const ChestConfig& config, IRandomSource& random);
    // What a held money box pays: its value times the fishing reward of the
    // "money_box_reward_timelength" setting.
    double GetMoneyBoxReward(const PlayerChest& box) const;
    // Pays a held money box times `bonus` and removes it; 0 (nothing paid) when it is not held.
    double ClaimMoneyBox(const PlayerChestPtr& box, int bonus);
    // Pays a held pearl chest's draw and removes it; 0 when it is not held.
    int OpenPearlChest(const PlayerChestPtr& chest, IRandomSource& random);
    // Pays `cost` pearls and claims the chest's items in one commit; false (nothing spent)
    // without the pearls.
    bool OpenChest(const PlayerChestPtr& chest, int cost);
    // The opened chest's screen has shown its items.
    void FinishChestOpening(PlayerChest& chest);
    void AddEvent(const PlayerEventPtr& e);
    void RemoveEvent(const PlayerEventPtr& e);
    void RemoveEvent(PlayerEventType playerEventType);
    void DispatchEvent(const PlayerEventPtr& e);
    const QuestConfig* GetQuest() const;
    const QuestConfig* GetClaimingQuest() const;
    void AddQuestProgress(double value);
    void ClaimQuest(int bonus);
    // Ends the quest in progress without its reward, when it may be skipped and no solved quest
    // waits; the progress gathered on it carries over to the next one.
    void SkipQuest();

    // Bonuses, daily, social, rating and tutorial.
    void Gold();
    void Time();
    void Spin();
    // Takes one free spin of the lucky wheel; false when none is left.
    bool UseFreeSpin();
    // What one spin of the wheel paid, for the screen to say.
    struct RoulettePayout {
        double money = 0;
        int pearls = 0;
    };
    // Pays the wheel's prize of `kind` times `multiplier` (after the jackpot has grown by a
    // step); a crit or fish-value bonus runs at least at the content's `wheelBonusMinMult`, so no
    // sector pays a bonus that changes nothing.
    RoulettePayout PayRoulette(RouletteReward kind, int multiplier);
    // Buys a boost for its pearls in one commit; false (nothing spent) without the pearls.
    bool PurchaseBoost(const BoostConfig& boost);
    void DisconnectFacebook();
    // The first start's introduction is due once: true the first time, and saved as seen.
    bool BeginIntro();
    void ConnectFacebook();
    // Befriends the invited: each id that is a social id and not a friend yet, while the list has
    // room (save_limits::MAX_FRIENDS), as a restored save keeps them; then saves the list.
    void AddFriends(const std::vector<std::string>& ids);
    void Rate();
    const TutorlConfig& GetTutorial() const;
    // Lucky-wheel prizes: switch the bonus on for its full time; a running bonus keeps the larger
    // of its multiplier and `multiplier`. Not saved: the bonuses end with the run.
    void GrantCritBonus(int multiplier);
    void GrantValueBonus(int multiplier);

    // Daily rewards: the record of the day on offer (the last one once the chain is used up; none
    // without records), and its claim: pays the record and moves to the next day in one commit,
    // only while a reward is due. False when nothing was paid.
    const DayConfig* GetDay() const;
    bool ClaimDaily();
    // On the HUD's start: a player who has claimed a quest gets CheckDaily; a new one starts the
    // day count now.
    void StartDaily();
    // A day after the last check the daily reward is due, and its event goes up while it is.
    void CheckDaily();

    // Persistence.
    // Holds the saves made while it lives together as one commit: a crash or a failed write
    // leaves all of them or none. The operations that change several files (purchases, claims,
    // SaveState) hold one themselves; a caller that spends and then calls another operation
    // (opening a chest for pearls, levelling an item) holds one around both.
    [[nodiscard]] CommitScope SaveTogether() { return CommitScope(*services.saveStore); }
    void SaveMainResource();
    void SavePearlResource();
    void SaveUpgrades();
    void SaveMembers();
    void SaveItems();
    void SaveSlots();
    void SaveQuests();
    void SaveProgress();
    void SaveChests();
    void SaveExp();
    void SaveFacebook();
    void SaveRate();
    void SaveRoulette();
    void SaveDaily();
    void RestoreDaily();
    // Whether the daily clock runs: from the first claimed quest on. A quests file that could not
    // be read (its count lost) must not restart a clock that was running: the daily file still
    // shows it, by the days it paid or by the clock it holds.
    bool DailyClockRuns() const { return questsClaimed > 0 || day > 0 || dailyDays > 0 || dailyReward || claimsUnread; }
    void SaveFishState();
    void SaveTutorial();
    void LoadTutorial();
    void SaveBonuses();
    void SaveState();
    static void SaveDouble(IPreferenceStore& preferences, double i, const std::string& low_name,
                           const std::string& hi_name);
    static double LoadDouble(const IPreferenceStore& preferences, const std::string& low_name,
                             const std::string& hi_name);

    // Rebuilds everything from the stores, recomputes the stats and starts the level.
    void RestoreState();
    // At the first start of a run: what the time since the game was last seen running brought,
    // under the economy's awayHours (the fishnet's fill, capped; the chests' countdowns, in full),
    // written to `away`. A clock set back finds no time away, and time already paid is not paid
    // again. Saves the chests and the time seen.
    void ComeBack();
    // Saves the clock's time as seen running, unless an earlier start saw a later time.
    void NoteSeen();
};

}  // namespace ruvi
