/*
 * Checks how the game state keeps held chests, the list of player events and the quests. A chest
 * is shared between playerChests and the eventData of its event, so adding or removing one has to
 * change both lists. Quests run on two counters: progress raises questsSolved, and a claim raises
 * questsClaimed, which may not overtake it. The recorder logs what observers are told, and its
 * onCall hook reads the save files during a call to show whether saving came first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules_test.h"

namespace ruvi::test {
namespace {

// Builds chests and events by hand, so a test can start from a state of its choice without drawing
// or catching anything.
class ChestsAndQuestsTest : public RulesTest {
protected:
    // A held chest of the kind at `chestIndex` of the chest list, with these item indexes.
    PlayerChestPtr Chest(size_t chestIndex, std::vector<int> items = {}) {
        auto chest = std::make_shared<PlayerChest>();
        // Points into the world's config instead of copying it, so the chest's kind is valid only
        // while that world lives.
        chest->chestConfig = &world->config->chests[chestIndex].chestConfig;
        chest->time = 60;
        chest->items = std::move(items);
        return chest;
    }
    static PlayerEventPtr Event(PlayerEventType type) {
        auto e = std::make_shared<PlayerEvent>();
        e->eventType = type;
        return e;
    }
    // The default of -1 tells a counter that was not saved yet from a saved 0.
    int SavedQuestValue(const char* key) { return world->saveStore.Load("quests.json", key, -1); }
};

// The running sums of the weights are 2, 3, 4 and 4, and the first kind whose sum is not below the
// draw is taken. A draw of 2 therefore still gives index 0 and 2.5 gives index 1. The highest
// draw, 4, stops at index 2 before it can reach the kind of weight 0.
TEST_F(ChestsAndQuestsTest, RandomChestsAreDrawnByWeight) {
    // Weights 2, 1, 1, 0 (total 4): the last kind is never drawn.
    const std::pair<float, int> cases[] = {{0, 0}, {2, 0}, {2.5f, 1}, {3, 1}, {3.5f, 2}, {4, 2}};
    for (const auto& [draw, index] : cases) {
        SCOPED_TRACE(draw);
        world->random.QueueFloat(draw);
        EXPECT_EQ(&State().GetRandomChest(), &world->config->chests[static_cast<size_t>(index)]);
    }
}

TEST_F(ChestsAndQuestsTest, ACaughtChestGetsItsEventThenTheCatchIsTold) {
    const PlayerChestPtr caught = Chest(1);
    State().AddChest(caught, true);
    // The number in an event entry is its type, 0 for CHEST.
    EXPECT_EQ(log, (Log{"eventAdded 0", "chestCatch"}));
    ASSERT_EQ(State().playerEvents.size(), 1u);
    const PlayerEventPtr& e = State().playerEvents[0];
    EXPECT_EQ(e->eventType, PlayerEventType::CHEST);
    EXPECT_EQ(e->icon, "chest_event_2");
    // The event carries the very same chest object, which ties it to its chest when one of several
    // is removed.
    EXPECT_EQ(e->eventData, caught);
    EXPECT_EQ(State().playerChests, (std::vector<PlayerChestPtr>{caught}));
    EXPECT_TRUE(File("chests2.json").is_null());  // the caller saves

    log.clear();
    State().AddChest(Chest(2), false);  // as the restore adds them
    EXPECT_EQ(log, (Log{"eventAdded 0"}));
}

TEST_F(ChestsAndQuestsTest, ChestsAreCountedByType) {
    State().AddChest(Chest(0), false);  // money box
    State().AddChest(Chest(1), false);  // items
    State().AddChest(Chest(3), false);  // items
    // It has no chestConfig set, so it belongs to no type: the plain count is 4, while the counts
    // by type add up to 2 + 1 + 0 = 3. Counting by type must cope with the missing config.
    auto unknownKind = std::make_shared<PlayerChest>();  // a saved kind the content lost
    State().AddChest(unknownKind, false);
    EXPECT_EQ(State().playerEvents.back()->icon, "");
    EXPECT_EQ(State().GetChestCount(), 4);
    EXPECT_EQ(State().GetChestCount(ChestType::Items), 2);
    EXPECT_EQ(State().GetChestCount(ChestType::Money), 1);
    EXPECT_EQ(State().GetChestCount(ChestType::Pearls), 0);
}

TEST_F(ChestsAndQuestsTest, RemovingAChestSavesThenDropsItsOwnEvent) {
    const PlayerChestPtr first = Chest(0), second = Chest(2);
    State().AddChest(first, false);
    State().AddChest(second, false);
    log.clear();
    nlohmann::json chestsAtCall;
    recorder->onCall = [&](const std::string&) { chestsAtCall = File("chests2.json"); };
    // Once the first chest is erased, this slot holds the second. The check is that the method
    // still works with the chest it was given and does not drop the event of its neighbour.
    State().RemoveChest(State().playerChests[0]);  // an element of the list itself
    EXPECT_EQ(log, (Log{"eventRemoved 0"}));
    EXPECT_EQ(recorder->events.back()->eventData, first);
    EXPECT_FALSE(chestsAtCall.is_null());
    // The file seen during the notification equals the final one, so the chest list was saved
    // before the event went and not written differently afterwards.
    EXPECT_EQ(chestsAtCall, File("chests2.json"));
    EXPECT_EQ(State().playerChests, (std::vector<PlayerChestPtr>{second}));
    ASSERT_EQ(State().playerEvents.size(), 1u);
    EXPECT_EQ(State().playerEvents[0]->eventData, second);
}

TEST_F(ChestsAndQuestsTest, ClaimingAChestAddsEachItemAndLeavesItActive) {
    // Item 2 is listed twice and must count twice, which gives the {0, 2} below: level 0 with two
    // copies.
    const PlayerChestPtr chest = Chest(1, {2, 2, 0});
    State().AddChest(chest, false);
    log.clear();
    nlohmann::json chestsAtCall;
    recorder->onCall = [&](const std::string&) { chestsAtCall = File("chests2.json"); };
    State().ClaimChest(chest);
    EXPECT_EQ(log, (Log{"eventRemoved 0"}));  // the opening screen tells the claim itself
    EXPECT_EQ(State().GetItemState(world->config->items[2]), (ItemState{0, 2}));
    EXPECT_EQ(State().GetItemState(world->config->items[0]), (ItemState{0, 1}));
    EXPECT_FALSE(File("items.json").is_null());
    EXPECT_EQ(chestsAtCall, File("chests2.json"));
    EXPECT_TRUE(State().playerChests.empty());
    EXPECT_TRUE(State().playerEvents.empty());
    // The chest has left both lists, but activeChest still names it for the screen that opens it.
    EXPECT_EQ(State().activeChest, chest);
    EXPECT_EQ(State().pearlResource, 0);
}

TEST_F(ChestsAndQuestsTest, TimedBonusEventsAreListedOnceAndOthersRepeat) {
    const PlayerEventPtr crit = Event(PlayerEventType::CRIT_BONUS);
    State().AddEvent(crit);
    // A second object of the same type: the list keeps the first one and reports an update instead
    // of an addition.
    State().AddEvent(Event(PlayerEventType::CRIT_BONUS));
    EXPECT_EQ(log, (Log{"eventAdded 4", "eventUpdate 4"}));
    EXPECT_EQ(recorder->events.back(), crit);  // the update names the event already listed
    EXPECT_EQ(State().playerEvents, (std::vector<PlayerEventPtr>{crit}));

    const PlayerEventPtr value = Event(PlayerEventType::FISH_VALUE_BONUS);
    const PlayerEventPtr day1 = Event(PlayerEventType::DAILY), day2 = Event(PlayerEventType::DAILY);
    State().AddEvent(value);
    State().AddEvent(day1);
    State().AddEvent(day2);
    // The order of adding is kept, and the two DAILY events stay separate entries.
    EXPECT_EQ(State().playerEvents, (std::vector<PlayerEventPtr>{crit, value, day1, day2}));
}

TEST_F(ChestsAndQuestsTest, RemovingEventsByIdentityAndByType) {
    const PlayerEventPtr day1 = Event(PlayerEventType::DAILY), day2 = Event(PlayerEventType::DAILY);
    const PlayerEventPtr net = Event(PlayerEventType::FISHNET);
    State().AddEvent(day1);
    State().AddEvent(net);
    State().AddEvent(day2);
    log.clear();

    State().RemoveEvent(PlayerEventType::GOLD);  // none listed: nothing at all
    EXPECT_TRUE(log.empty());

    State().RemoveEvent(PlayerEventType::DAILY);  // the first one only
    EXPECT_EQ(State().playerEvents, (std::vector<PlayerEventPtr>{net, day2}));
    EXPECT_EQ(recorder->events.back(), day1);

    // Removal by identity notifies even when nothing matches, unlike removal by type, which stays
    // silent above.
    State().RemoveEvent(Event(PlayerEventType::QUEST));  // not listed: told anyway
    EXPECT_EQ(State().playerEvents.size(), 2u);

    // After the erase this slot holds day2, yet observers must be told about net.
    State().RemoveEvent(State().playerEvents[0]);  // an element of the list itself
    EXPECT_EQ(State().playerEvents, (std::vector<PlayerEventPtr>{day2}));
    EXPECT_EQ(recorder->events.back(), net);
    EXPECT_EQ(log, (Log{"eventRemoved 5", "eventRemoved 2", "eventRemoved 1"}));
}

TEST_F(ChestsAndQuestsTest, ATappedEventIsToldAndStays) {
    const PlayerEventPtr net = Event(PlayerEventType::FISHNET);
    State().AddEvent(net);
    log.clear();
    State().DispatchEvent(net);
    EXPECT_EQ(log, (Log{"eventCallback 1"}));
    EXPECT_EQ(recorder->events.back(), net);
    EXPECT_EQ(State().playerEvents.size(), 1u);
}

struct ProgressCase {
    double start;
    double added;
    bool solved;
    double after;
};

TEST_F(ChestsAndQuestsTest, ProgressSolvesTheQuestAtItsValueAndDropsTheRest) {
    // The quest needs 10. 8 + 5 = 13 solves it and the surplus 3 is lost, 8 + 2 solves it exactly,
    // and 8 + 1 leaves 9. Even 100 solves a single quest, since nothing is carried over to the
    // next.
    const ProgressCase cases[] = {{8, 5, true, 0}, {8, 2, true, 0}, {8, 1, false, 9}, {0, 100, true, 0}};
    for (const ProgressCase& c : cases) {  // the first quest has value 10
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.added);
        State().questsSolved = 0;
        State().questProgress = c.start;
        log.clear();
        State().AddQuestProgress(c.added);
        EXPECT_EQ(log, c.solved ? (Log{"questProgress", "questSolved"}) : (Log{"questProgress"}));
        EXPECT_EQ(State().questsSolved, c.solved ? 1 : 0);  // one quest per call at most
        EXPECT_DOUBLE_EQ(State().questProgress, c.after);
        // Holds in the unsolved row too, so the counters are saved on each call and not only when
        // a quest is solved.
        EXPECT_EQ(SavedQuestValue("questsSolved"), State().questsSolved);
    }
}

TEST_F(ChestsAndQuestsTest, QuestCountersAreSavedAfterTheCalls) {
    std::vector<int> savedSolvedAtCall;
    recorder->onCall = [&](const std::string&) {
        savedSolvedAtCall.push_back(SavedQuestValue("questsSolved"));
    };
    State().AddQuestProgress(10);
    // Both notifications, progress and solved, still find no saved counter. A save between the two
    // would show up as -1, 1.
    EXPECT_EQ(savedSolvedAtCall, (std::vector<int>{-1, -1}));
    EXPECT_EQ(SavedQuestValue("questsSolved"), 1);
}

TEST_F(ChestsAndQuestsTest, ProgressAfterTheLastQuestAddsUpAndSolvesNothing) {
    // The content has three quests, so a count of 3 means none is left to work on.
    State().questsSolved = 3;
    State().questsClaimed = 3;
    EXPECT_EQ(State().GetQuest(), nullptr);
    State().AddQuestProgress(5);
    State().AddQuestProgress(50);
    EXPECT_EQ(log, (Log{"questProgress", "questProgress"}));
    EXPECT_EQ(State().questsSolved, 3);
    // 5 + 50: with no quest value to reach, progress is neither capped nor reset, and it is still
    // saved.
    EXPECT_DOUBLE_EQ(world->saveStore.Load("quests.json", "questProgress", -1.0), 55);
}

TEST_F(ChestsAndQuestsTest, TheClaimingQuestIsTheNextUnclaimedSolvedOrNot) {
    EXPECT_EQ(State().GetClaimingQuest(), &world->config->quests[0]);  // shown while worked on
    // Each counter doubles as an index into the quest list: 2 solved makes quests[2] the one
    // worked on, and 1 claimed makes quests[1] the next to claim.
    State().questsSolved = 2;
    State().questsClaimed = 1;
    EXPECT_EQ(State().GetQuest(), &world->config->quests[2]);
    EXPECT_EQ(State().GetClaimingQuest(), &world->config->quests[1]);
    // Both counters now point past the last quest, which has to give null and not an entry beyond
    // the list.
    State().questsSolved = 3;
    State().questsClaimed = 3;
    EXPECT_EQ(State().GetClaimingQuest(), nullptr);
}

TEST_F(ChestsAndQuestsTest, ClaimingPaysTheRewardAndBonusSavesThenTells) {
    State().questsSolved = 2;  // rewards 5 and 10
    std::vector<int> savedClaimedAtCall;
    recorder->onCall = [&](const std::string&) {
        savedClaimedAtCall.push_back(SavedQuestValue("questsClaimed"));
    };
    // The argument is a bonus on top of the reward: 5 + 3 = 8.
    State().ClaimQuest(3);
    EXPECT_EQ(log, (Log{"pearls +8", "questClaimed"}));
    // The pearls are told before anything is saved, and the claim only after its counter is, so an
    // observer of the claim already finds 1 in the file.
    EXPECT_EQ(savedClaimedAtCall, (std::vector<int>{-1, 1}));
    State().ClaimQuest(0);
    // 8 from the first claim plus the plain reward of 10.
    EXPECT_EQ(State().pearlResource, 18);
    EXPECT_EQ(State().questsClaimed, 2);
}

TEST_F(ChestsAndQuestsTest, AClaimWithNoSolvedQuestWaitingPaysNothing) {
    // A claim needs claimed to be below solved. The rows are equal at the start, in the middle and
    // at the end of the list, where there is no quest left to look up.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 3}};  // solved, claimed
    for (const auto& [solved, claimed] : cases) {
        SCOPED_TRACE(solved);
        State().questsSolved = solved;
        State().questsClaimed = claimed;
        State().ClaimQuest(3);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(State().pearlResource, 0);
        EXPECT_EQ(State().questsClaimed, claimed);
        EXPECT_EQ(world->saveStore.SetCount(), 0);
    }
}

}  // namespace
}  // namespace ruvi::test
