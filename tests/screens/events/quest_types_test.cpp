/*
 * Checks that what a player does moves the quest chain by the right amount. A table pairs a quest
 * type with an act on PlayerState and the progress it should give, near misses with 0 included.
 * The parameterized test starts a session, puts the chain on the first quest of that type, runs
 * the act and compares the progress, or whether the quest was solved. The session has to be
 * running before the act, since the quest tracker must be up to see it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "screens/events/events_fixture.h"
#include "state/fish_body.h"
#include "state/player_state.h"

namespace ruvi::test {
namespace {

// What the player does, through the operation the screen or the scene calls for it.
using Act = std::function<void(PlayerState&)>;

struct QuestCase {
    const char* name;
    QuestType type;
    Act act;
    // A negative value is a marker: the test then expects the reputation of `fishes[2]`, which is
    // known once the config is loaded.
    double gained;  // progress the act adds to a quest of `type`
};

void Hit(PlayerState& s, const FishConfig& kind) {
    FishBody fish;
    fish.fishConfig = &kind;
    fish.lives = 0.5;  // one hit catches it
    s.HitFish(fish);
}

// Picks the first upgrade line that is, or is not, a new boat. The result is dereferenced
// directly, so the config has to hold a line of the asked sort.
const UpgradeConfig& Line(const PlayerState& s, bool boat) {
    const auto& lines = s.globalConfig->upgrades;
    return *std::find_if(lines.begin(), lines.end(),
                         [boat](const UpgradeConfig& u) { return (u.upgradeType == UpgradeType::NewBoat) == boat; });
}

// The loop has no early exit, so with several templates of one type the last one is used. The
// chest points into the global config and does not own its kind.
PlayerChestPtr Chest(const PlayerState& s, ChestType type) {
    auto chest = std::make_shared<PlayerChest>();
    for (const ChestTemplate& c : s.globalConfig->chests) {
        if (c.chestConfig.type == type) chest->chestConfig = &c.chestConfig;
    }
    chest->items = {0};
    return chest;
}

// GoogleTest finds this overload by argument-dependent lookup and prints a failing row by its name
// instead of dumping the struct's bytes.
void PrintTo(const QuestCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<QuestCase>& Cases() {
    static const std::vector<QuestCase> cases = {
        {"FishCaught", QuestType::FISH, [](PlayerState& s) { Hit(s, s.globalConfig->fishes[0].fishConfig); }, 1},
        {"FishOnlyHit", QuestType::FISH,
         [](PlayerState& s) {
             FishBody fish;
             fish.fishConfig = &s.globalConfig->fishes[0].fishConfig;
             // Far more lives than a hit takes: the fish survives and the quest must stay at 0.
             fish.lives = 1000;
             s.HitFish(fish);
         },
         0},
        {"BossCaught", QuestType::BOSS, [](PlayerState& s) { Hit(s, s.globalConfig->bossFishes[0].fishConfig); }, 1},
        {"BossNotByAPlainFish", QuestType::BOSS, [](PlayerState& s) { Hit(s, s.globalConfig->fishes[0].fishConfig); },
         0},
        {"MemberHired", QuestType::TEAM,
         [](PlayerState& s) {
             s.RewardPearlResource(100000);
             s.PurchaseMember(s.globalConfig->members[0]);
         },
         1},
        {"WheelSpun", QuestType::SPIN, [](PlayerState& s) { s.Spin(); }, 1},
        {"UpgradeBought", QuestType::UPGRADE,
         [](PlayerState& s) {
             s.RewardMainResource(1e12);
             s.PurchaseUpgrade(Line(s, false));
         },
         1},
        {"BoatBoughtCountsOnceAsUpgrade", QuestType::UPGRADE,
         [](PlayerState& s) {
             // The BOAT case below makes the same purchase: a boat moves both quest types, and
             // this one by 1, not 2.
             s.RewardMainResource(1e12);
             s.PurchaseUpgrade(Line(s, true));
         },
         1},
        {"BoatBought", QuestType::BOAT,
         [](PlayerState& s) {
             s.RewardMainResource(1e12);
             s.PurchaseUpgrade(Line(s, true));
         },
         1},
        {"OtherUpgradeIsNoBoat", QuestType::BOAT,
         [](PlayerState& s) {
             s.RewardMainResource(1e12);
             s.PurchaseUpgrade(Line(s, false));
         },
         0},
        {"ChestCaught", QuestType::CHESTS, [](PlayerState& s) { s.AddChest(Chest(s, ChestType::Items), true); }, 1},
        {"ChestRestoredIsNoCatch", QuestType::CHESTS,
         [](PlayerState& s) { s.AddChest(Chest(s, ChestType::Items), false); }, 0},
        {"ItemChestOpened", QuestType::OPEN_CHEST_ITEMS,
         [](PlayerState& s) {
             // The local pointer keeps the chest alive past the claim, because the observers are
             // handed it afterwards.
             const PlayerChestPtr chest = Chest(s, ChestType::Items);
             s.AddChest(chest, false);
             s.ClaimChest(chest);
             // As the chest screen reports it when it closes.
             s.chestObservers.Notify([&](IChestObserver& o) { o.OnChestClaim(*chest); });
         },
         1},
        {"MoneyBoxIsNoItemChest", QuestType::OPEN_CHEST_ITEMS,
         [](PlayerState& s) {
             const PlayerChestPtr chest = Chest(s, ChestType::Money);
             s.AddChest(chest, false);
             s.RemoveChest(chest);
             s.chestObservers.Notify([&](IChestObserver& o) { o.OnChestClaim(*chest); });
         },
         0},
        {"ItemEquipped", QuestType::EQUIP_ITEM,
         [](PlayerState& s) {
             s.AddItem(0);
             s.EquipItem(&s.globalConfig->items[0], 0);
         },
         1},
        {"SlotCleared", QuestType::EQUIP_ITEM, [](PlayerState& s) { s.EquipItem(nullptr, 0); }, 1},
        {"LevelCompleted", QuestType::LEVEL_COMPLETE,
         [](PlayerState& s) {
             // Last wave, one goal short: with 5 waves and a goal of 10 this gives wave 4 and
             // progress 9, so one more goal fish completes the level. The wave is set first
             // because the next lines read GetWave().
             s.waveNumber = static_cast<int>(s.GetLevel().waves.size()) - 1;
             s.waveProgress = s.GetWave().goalCount - 1;
             Hit(s, s.GetWave().GetGoalFish(*s.globalConfig).fishConfig);
         },
         1},
        {"FriendsConnected", QuestType::FACEBOOK, [](PlayerState& s) { s.ConnectFacebook(); }, 1},
        {"GameRated", QuestType::RATE, [](PlayerState& s) { s.Rate(); }, 1},
        {"NewFishKind", QuestType::REPUTATION,
         [](PlayerState& s) { s.DetectFirstCatch(s.globalConfig->fishes[2].fishConfig); },
         -1},  // the kind's reputation
    };
    return cases;
}

class QuestTypes : public EventsFixture, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(QuestTypes, AdvanceFromTheirRealEvents) {
    const QuestCase& c = GetParam();
    Start();
    StepSeconds(1.5);  // the tracker is up and has credited the first quest
    PlayerState& s = State();
    const auto& quests = s.globalConfig->quests;
    const auto found =
        std::find_if(quests.begin(), quests.end(), [&](const QuestConfig& q) { return q.questType == c.type; });
    ASSERT_NE(found, quests.end()) << "the chain has a quest of this type";
    const QuestConfig& quest = *found;
    // Equal counters leave no solved quest waiting for its claim, and the index makes the found
    // quest the current one. Set before the start-up steps, the counters would be disturbed by the
    // credit for the first quest.
    s.questsSolved = s.questsClaimed = static_cast<int>(found - quests.begin());
    s.questProgress = 0;

    c.act(s);

    const double expected = c.gained >= 0 ? c.gained : s.globalConfig->fishes[2].fishConfig.reputation;
    const bool solved = s.questsSolved > static_cast<int>(found - quests.begin());
    // A solved quest is read as its full value, since `questProgress` may by then belong to the
    // next quest.
    const double gained = solved ? quest.value : s.questProgress;
    // With a quest value of 1, a gain of 1 must solve it. With a value of 3 the progress must be
    // exactly 1; had the quest been solved too early, `gained` would be 3 and the comparison would
    // fail.
    if (expected >= quest.value) {
        EXPECT_TRUE(solved);
    } else {
        EXPECT_EQ(gained, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, QuestTypes, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<QuestCase>& param) {
                             // GoogleTest needs these suffixes to be unique and made of letters,
                             // digits or underscores, which limits what a row may be called.
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace ruvi::test
