/*
 * Stamps the events of a run with the play time last passed to SetTime, so that call has to come
 * before the events of a step. Money, pearls, catches and quests arrive as observer calls from the
 * state, while the player's own actions come in through the Note calls. The constructor registers
 * with the state and the destructor unregisters, so the state must outlive this object.
 */
#include "sim/sim_timeline.h"

#include "state/fish_body.h"
#include "state/player_state.h"

namespace ruvi {

SimTimeline::SimTimeline(PlayerState& state) : state_(state) {
    state_.mainResourceObservers.Add(this);
    state_.pearlResourceObservers.Add(this);
    state_.fishDamageObservers.Add(this);
    state_.questObservers.Add(this);
}

SimTimeline::~SimTimeline() {
    state_.mainResourceObservers.Remove(this);
    state_.pearlResourceObservers.Remove(this);
    state_.fishDamageObservers.Remove(this);
    state_.questObservers.Remove(this);
}

void SimTimeline::NoteMinute() {
    samples.push_back({now_, state_.mainResource, earnedThisMinute_, state_.pearlResource, state_.levelNumber, caught});
    earnedThisMinute_ = 0;
}

void SimTimeline::NoteLevel(int level, int mapNumber) {
    // try_emplace keeps the earliest time, so reaching the same level or map again changes
    // nothing.
    levelReached.try_emplace(level, now_);
    mapReached.try_emplace(mapNumber, now_);
}

void SimTimeline::NoteUpgrade(int lineId) {
    firstUpgrade.try_emplace(lineId, now_);
    purchases.push_back(now_);
}

void SimTimeline::NoteMember(int memberId) {
    firstMember.try_emplace(memberId, now_);
}

void SimTimeline::NoteAscent() {
    ascents.push_back(now_);
    bossTries_ = 0;  // the boss given up on is not fought again in this run
}

void SimTimeline::NoteAscentWorthTaking() {
    if (!firstAscentWorthTaking) firstAscentWorthTaking = now_;
}

void SimTimeline::NoteBossSpawned() {
    ++bossTries_;
}

void SimTimeline::NoteShopVisit(bool affordable) {
    // A stretch still running counts too, so a run that never affords anything says so.
    if (now_ - lastAffordable_ > longestUnaffordable) {
        // With the last affordable visit at 100 s, a visit at 160 s gives a stretch of 60 s that
        // starts at 100 s.
        longestUnaffordable = now_ - lastAffordable_;
        longestUnaffordableFrom = lastAffordable_;
    }
    if (affordable) lastAffordable_ = now_;
}

void SimTimeline::OnMainResourceChange(double value) {
    if (value <= 0) return;
    earnedThisMinute_ += value;
    earned += value;
    lastPaid_ = value;
}

void SimTimeline::OnPearlResourceChange(int value) {
    if (value <= 0) return;
    // 7300 s falls in index 2; the resize fills hours without pearls with 0.
    const auto hour = static_cast<std::size_t>(now_ / 3600);
    if (pearlsEarnedByHour.size() <= hour) pearlsEarnedByHour.resize(hour + 1, 0);
    pearlsEarnedByHour[hour] += value;
}

void SimTimeline::OnFishDamage(double /*value*/, FishBody& fish) {
    if (fish.lives > 0) return;
    ++caught;
    earnedFromFish += lastPaid_;
    if (fish.fishConfig != nullptr && fish.fishConfig->isBoss) {
        bossFights.push_back({now_, state_.levelNumber, bossTries_});
        bossTries_ = 0;
    }
}

void SimTimeline::OnQuestSolved() {
    NoteQuestsDone();
}

void SimTimeline::OnQuestClaimed() {
    NoteQuestsDone();
}

// Fills the list up to the state's count, so a second notification at the same count adds no
// second stamp.
void SimTimeline::NoteQuestsDone() {
    while (questSolved.size() < static_cast<std::size_t>(state_.questsSolved)) questSolved.push_back(now_);
}

}  // namespace ruvi
