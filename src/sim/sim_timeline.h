#pragma once

#include <map>
#include <optional>
#include <vector>

#include "state/state_observers.h"

namespace ruvi {

class PlayerState;

// What happened in a simulated run, and when (seconds of play): the first time of each
// milestone, a sample of the economy every minute, every purchase and every boss fight. It
// listens to the state for money and catches, and is told of the player's own actions.
class SimTimeline : public IMainResourceObserver,
                    public IPearlResourceObserver,
                    public IFishDamageObserver,
                    public IQuestObserver {
public:
    struct Sample {
        double time = 0;
        double money = 0;
        double incomePerMinute = 0;  // money earned in the minute before
        int pearls = 0;
        int level = 0;
        long long caught = 0;
    };
    struct BossFight {
        double time = 0;  // when it was caught
        int level = 0;
        int tries = 0;
    };

    explicit SimTimeline(PlayerState& state);
    SimTimeline(const SimTimeline&) = delete;
    SimTimeline& operator=(const SimTimeline&) = delete;
    ~SimTimeline() override;

    void SetTime(double now) { now_ = now; }
    void NoteMinute();
    void NoteLevel(int level, int mapNumber);
    void NoteUpgrade(int lineId);
    void NoteMember(int memberId);
    void NoteAscent();
    void NoteAscentWorthTaking();
    void NoteBossSpawned();
    // A look at the shop: `affordable` says whether anything was there to buy.
    void NoteShopVisit(bool affordable);

    void OnMainResourceChange(double value) override;
    void OnPearlResourceChange(int value) override;
    void OnFishDamage(double value, FishBody& fish) override;
    void OnQuestSolved() override;
    // A skipped quest is done without being solved: it is noted when the skip claims it.
    void OnQuestClaimed() override;

    std::vector<double> questSolved;     // by quest index: solved or skipped
    std::map<int, double> levelReached;  // by level number (1 = the second level)
    std::map<int, double> mapReached;    // by map number
    std::map<int, double> firstUpgrade;  // by line id
    std::map<int, double> firstMember;   // by member id
    std::optional<double> firstAscentWorthTaking;
    std::vector<double> ascents;
    std::vector<double> purchases;  // upgrade purchases, in order
    std::vector<int> pearlsEarnedByHour;  // pearls paid in each hour of play, spending aside
    std::vector<Sample> samples;
    std::vector<BossFight> bossFights;
    long long caught = 0;
    double earned = 0;               // all money paid, spending aside
    double earnedFromFish = 0;       // the part caught fish paid
    double longestUnaffordable = 0;  // the longest stretch between affordable visits
    double longestUnaffordableFrom = 0;

private:
    void NoteQuestsDone();
    PlayerState& state_;
    double now_ = 0;
    double earnedThisMinute_ = 0;
    double lastPaid_ = 0;  // a catch pays just before its fish-damage notification
    double lastAffordable_ = 0;
    int bossTries_ = 0;
};

}  // namespace ruvi
