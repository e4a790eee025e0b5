/*
 * Drives a whole game in steps of fixed length. Each step moves the clocks, then the water, the
 * hand and the timers, then handles level travel or a boss retry; at the shopping interval it buys
 * upgrades, and collects rewards and tends the rest if the profile says so. PlayPolicy decides,
 * the state carries the action out, and the timeline learns of it either as an observer of the
 * state or by a direct call from here.
 */
#include "sim/simulator.h"

#include <tuple>

#include "sim/play_policy.h"

namespace ruvi {

namespace {

constexpr float DT = static_cast<float>(Simulator::STEP);
constexpr float MINUTE = 60;

// Only addresses are handed over, so the services must live as long as the state; their place
// before state_ in the class means they are built before it and destroyed after it.
StateServices Services(ISaveStore& save, IPreferenceStore& preferences, IRemoteSettings& settings,
                       IRandomSource& random, IClock& clock) {
    StateServices services;
    services.saveStore = &save;
    services.preferences = &preferences;
    services.settings = &settings;
    services.random = &random;
    services.clock = &clock;
    return services;
}

// The player's hand draws from its own stream, so a change of profile leaves the game's draws
// in the same order where the play is the same.
constexpr std::uint32_t HAND_SEED_OFFSET = 0x9e3779b9u;

}  // namespace

Simulator::Simulator(GlobalConfig& config, const PlayerProfile& profile, std::uint32_t seed)
    : profile_(profile),
      gameRandom_(seed),
      handRandom_(seed + HAND_SEED_OFFSET),
      state_(config, Services(saveStore_, preferences_, settings_, gameRandom_, clock_)),
      quests_(state_),
      timeline_(state_),
      water_(state_, gameRandom_) {
    state_.RestoreState();
    quests_.InitQuest();
    // Needs the restored state, as it reads the level and map to stamp the start at time 0.
    NoteLevel();
}

void Simulator::RunUntil(double seconds, const std::function<void(double)>& progress) {
    // Starting at the current time makes the first step report at once; later reports follow a
    // minute apart.
    double nextReport = now_;
    // The tolerance absorbs rounding in now_, which could otherwise land just short of the target
    // and cost one extra step.
    while (now_ < seconds - 1e-9) {
        Step();
        if (progress && now_ >= nextReport) {
            progress(now_);
            nextReport += MINUTE;
        }
    }
    if (progress) progress(now_);
}

void Simulator::RunUntil(double seconds, const std::function<bool()>& done) {
    while (now_ < seconds - 1e-9 && !done()) Step();
}

void Simulator::Step() {
    ++steps_;
    now_ = static_cast<double>(steps_) * STEP;  // counted, so long runs do not drift
    clock_.Advance(std::chrono::microseconds(static_cast<long long>(STEP * 1e6)));
    timeline_.SetTime(now_);
    water_.Step(now_, DT);
    Fish();
    RunTimers();

    if (state_.isLevelComplete) {
        completeFor_ += DT;
        if (PlayPolicy::ShouldTravel(state_, completeFor_)) {
            completeFor_ = 0;
            state_.NextLevel();
            NoteLevel();
        }
    } else {
        completeFor_ = 0;
        if (PlayPolicy::ShouldRetryBoss(state_)) water_.RestartBossWave();
    }
    // Comes before the shopping, since an ascent there clears the tries and a boss brought in this
    // step has to be counted before that.
    while (bossSpawnsSeen_ < water_.BossSpawns()) {
        ++bossSpawnsSeen_;
        timeline_.NoteBossSpawned();
    }

    shopTimer_ += DT;
    if (shopTimer_ >= PlayPolicy::SHOPPING_INTERVAL) {
        shopTimer_ = 0;
        // Runs before the rewards below are collected, so the visit is judged on the money held
        // without them.
        Shop();
        if (profile_.claimsRewards) {
            while (PlayPolicy::ShouldClaimQuest(state_)) state_.ClaimQuest(0);
            OpenReadyChests(ChestType::Money);
        }
        if (profile_.tendsMeta) TendMeta();
    }
}

void Simulator::Fish() {
    SimFish* target = water_.Target(now_);
    if (target == nullptr) {
        swipeCredit_ = 0;  // the hand rests while nothing is in reach
        return;
    }
    // Swipes build up in fractions: at 3 swipes per second a step adds 0.15, so the seventh step
    // reaches 1.05, swipes once and carries 0.05 over.
    swipeCredit_ += profile_.swipesPerSecond * DT;
    while (swipeCredit_ >= 1) {
        swipeCredit_ -= 1;
        // Aims afresh for each swipe, because the one before may have caught its fish and
        // destroyed it.
        target = water_.Target(now_);
        if (target == nullptr) return;
        if (handRandom_.Range(0.0f, 1.0f) >= profile_.landedShare) continue;
        // Chosen before the first hit, as that may destroy the target; this second pointer stays
        // valid because the water holds each fish by its own unique_ptr.
        SimFish* other = handRandom_.Range(0.0f, 1.0f) < profile_.secondHitShare ? water_.Other(now_, target) : nullptr;
        water_.Hit(*target);
        if (other != nullptr) water_.Hit(*other);
    }
}

void Simulator::RunTimers() {
    state_.RunChestClocks(DT);
    state_.FillFishnet(DT);
    exp_.Run(state_, DT);
    minuteTimer_ += DT;
    // Half a step of slack lets the 1200th step close the minute even if the float sum falls
    // slightly short of 60.
    if (minuteTimer_ >= MINUTE - DT / 2) {
        minuteTimer_ = 0;
        timeline_.NoteMinute();
    }
    PullChest();
    LandChests();
}

// The fisherman on the boat: his chest rides the hook before it lands.
void Simulator::PullChest() {
    if (!fisher_.Run(state_, DT)) return;
    if (const ChestTemplate* chest = fisher_.Pull(state_, gameRandom_)) {
        hooked_.push_back({now_ + FisherClock::ON_HOOK_TIME, &chest->chestConfig});
    }
}

void Simulator::LandChests() {
    // Each chest waits the same time on the hook, so the list is in landing order and checking its
    // front is enough.
    while (!hooked_.empty() && hooked_.front().landsAt <= now_) {
        const ChestConfig& config = *hooked_.front().chest;
        hooked_.erase(hooked_.begin());
        state_.LandCaughtChest(config, gameRandom_);
    }
}

void Simulator::Shop() {
    // Noted before buying, because the loop below ends only when nothing is affordable.
    timeline_.NoteShopVisit(PlayPolicy::CheapestUpgrade(state_) != nullptr);
    while (const UpgradeConfig* line = PlayPolicy::CheapestUpgrade(state_)) {
        state_.PurchaseUpgrade(*line);
        timeline_.NoteUpgrade(line->id);
    }
}

void Simulator::TendMeta() {
    AdvanceQuestsByHand();
    for (ChestType type : {ChestType::Items, ChestType::Pearls, ChestType::Nothing}) OpenReadyChests(type);
    if (PlayPolicy::ShouldEmptyFishnet(state_)) state_.EmptyFishnet(1);
    while (const TeamMemberConfig* member = PlayPolicy::CheapestMember(state_)) {
        state_.PurchaseMember(*member);
        timeline_.NoteMember(member->id);
    }
    while (const ItemConfig* item = PlayPolicy::ItemToLevelUp(state_)) state_.LevelUpItem(*item);
    for (auto [item, slot] = PlayPolicy::ItemToEquip(state_); item != nullptr;
         std::tie(item, slot) = PlayPolicy::ItemToEquip(state_)) {
        state_.EquipItem(item, slot);
    }
    const bool worth = PlayPolicy::IsAscentWorthTaking(state_, static_cast<float>(now_ - lastTravel_));
    if (worth) {
        timeline_.NoteAscentWorthTaking();
        Ascend();
    }
}

// The quests the player finishes by a tap elsewhere: the wheel spun for a video, the rating, and
// the skip of those nothing can advance, by the bot's rules.
void Simulator::AdvanceQuestsByHand() {
    if (PlayPolicy::ShouldSpinForQuest(state_)) state_.Spin();
    switch (PlayPolicy::ChoreFor(state_)) {
        case QuestChore::RATE:
            state_.Rate();
            break;
        case QuestChore::SKIP:
            state_.SkipQuest();
            break;
        case QuestChore::NONE:
            break;
    }
}

void Simulator::OpenReadyChests(ChestType type) {
    // A copy, because opening or removing a chest can change the state's own list during the loop.
    const std::vector<PlayerChestPtr> held = state_.playerChests;
    for (const PlayerChestPtr& chest : held) {
        if (chest->time > 0 || chest->chestConfig == nullptr || chest->chestConfig->type != type) continue;
        switch (chest->chestConfig->type) {
            case ChestType::Items:
                state_.OpenChest(chest, 0);
                state_.FinishChestOpening(*chest);
                break;
            case ChestType::Money:
                state_.ClaimMoneyBox(chest, 1);
                break;
            case ChestType::Pearls:
                if (state_.globalConfig->economy.pearlChestNeedsVideo) break;  // the simulated player watches no videos
                state_.OpenPearlChest(chest, gameRandom_);
                break;
            case ChestType::Nothing:
                state_.RemoveChest(chest);
                break;
        }
    }
}

// The home screen's ascent.
void Simulator::Ascend() {
    state_.Ascend();
    timeline_.NoteAscent();
    // Restarts the time from which the next ascent is judged.
    lastTravel_ = now_;
}

void Simulator::NoteLevel() {
    timeline_.NoteLevel(state_.levelNumber, state_.GetLevel().mapNumber);
    lastTravel_ = now_;
}

}  // namespace ruvi
