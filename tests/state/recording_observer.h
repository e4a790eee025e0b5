/*
 * Turns the notifications of a PlayerState into lines of text that tests can compare in order.
 * Attach puts one object in the observer lists, and each handler formats its arguments and hands
 * them to Write, which appends to the caller's log and then runs the callback. Event handlers pass
 * through WriteEvent, which also keeps the event itself. Nothing here takes the object out of the
 * lists again, so it must stay alive for as long as the state may notify it.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/player_state.h"

namespace ruvi::test {

// Listens on every observer list of a PlayerState and writes each call into a shared log as a
// short text ("money -100", "upgrade 1"; amounts to six significant digits). `onCall` runs after
// each entry is written, so a test can look at the stores at the very moment of a notification.
class RecordingObserver : public IStateObserver,
                          public IMainResourceObserver,
                          public IPearlResourceObserver,
                          public IDamageResourceObserver,
                          public IFishDamageObserver,
                          public ICritObserver,
                          public IUpgradeObserver,
                          public IMemberObserver,
                          public ISlotObserver,
                          public IItemObserver,
                          public IWaveObserver,
                          public IEventObserver,
                          public IQuestObserver,
                          public IChestObserver,
                          public IRouletteObserver,
                          public IFacebookObserver,
                          public IRateObserver,
                          public ITimeObserver,
                          public IReputationObserver {
public:
    // The log is kept by reference and must outlive the recorder. Several recorders can share one
    // log to show the order between them, told apart by prefix: with "a", a gain of 5 pearls reads
    // "a pearls +5".
    explicit RecordingObserver(std::vector<std::string>& sharedLog, std::string prefix = "")
        : log(sharedLog), name(std::move(prefix)) {}

    // Registers in all 19 lists; the wave list directly, so no OnGoalProgress is logged.
    void Attach(PlayerState& s) {
        // Call this once for each state: the money list, for one, calls an observer once per
        // registration, so attaching twice would double its entries.
        s.stateObservers.Add(this);
        s.mainResourceObservers.Add(this);
        s.pearlResourceObservers.Add(this);
        s.damageObservers.Add(this);
        s.fishDamageObservers.Add(this);
        s.critObservers.Add(this);
        s.upgradeObservers.Add(this);
        s.memberObservers.Add(this);
        s.slotObservers.Add(this);
        s.itemObservers.Add(this);
        s.waveObservers.Add(this);
        s.eventObservers.Add(this);
        s.questObservers.Add(this);
        s.chestObservers.Add(this);
        s.rouletteObservers.Add(this);
        s.facebookObservers.Add(this);
        s.rateObservers.Add(this);
        s.timeObservers.Add(this);
        s.reputationObservers.Add(this);
    }

    // Receives the full line, prefix included, and runs inside the notification, before the
    // handler returns. When left empty it is skipped.
    std::function<void(const std::string&)> onCall;

    void OnStateInit() override { Write("stateInit"); }
    // The sign is written for gains too, and large amounts are rounded: 1234567 becomes "money
    // +1.23457e+06", so a difference past the sixth digit does not show.
    void OnMainResourceChange(double value) override { Write(fmt::format("money {:+.6g}", value)); }
    void OnPearlResourceChange(int value) override { Write(fmt::format("pearls {:+}", value)); }
    void OnDamageChange(double value) override { Write(fmt::format("damage {:.6g}", value)); }
    // The fish is left out, so entries do not tell which one was hit.
    void OnFishDamage(double value, FishBody&) override { Write(fmt::format("fishDamage {:.6g}", value)); }
    void OnCrit(FishBody&) override { Write("crit"); }
    // Logged as a number, so renumbering UpgradeType changes the texts that tests expect.
    void OnUpgrade(UpgradeType t) override { Write(fmt::format("upgrade {}", static_cast<int>(t))); }
    void OnUpgradeMember() override { Write("member"); }
    void OnSlot(int index) override { Write(fmt::format("slot {}", index)); }
    void OnItemUpgrade(const ItemConfig& item) override { Write(fmt::format("item {}", item.id)); }
    void OnNextWave() override { Write("nextWave"); }
    void OnGoalProgress() override { Write("goalProgress"); }
    void OnNextLevel() override { Write("nextLevel"); }
    void OnLevelComplete() override { Write("levelComplete"); }
    void OnLevelStart() override { Write("levelStart"); }
    void OnEventAdded(const PlayerEventPtr& e) override { WriteEvent("eventAdded", e); }
    void OnEventUpdate(const PlayerEventPtr& e) override { WriteEvent("eventUpdate", e); }
    void OnEventRemoved(const PlayerEventPtr& e) override { WriteEvent("eventRemoved", e); }
    void OnEventCallback(const PlayerEventPtr& e) override { WriteEvent("eventCallback", e); }
    void OnQuestProgress() override { Write("questProgress"); }
    void OnQuestSolved() override { Write("questSolved"); }
    void OnQuestClaimed() override { Write("questClaimed"); }
    void OnChestCatch() override { Write("chestCatch"); }
    void OnChestClaim(PlayerChest&) override { Write("chestClaim"); }
    void OnSpin() override { Write("spin"); }
    void OnFacebookConnected() override { Write("facebook"); }
    void OnRate() override { Write("rate"); }
    void OnTime(float time) override { Write(fmt::format("time {}", time)); }
    void OnReputation(int r) override { Write(fmt::format("reputation {}", r)); }

    // The events the log entries were about, in order.
    std::vector<PlayerEventPtr> events;

private:
    // The entry is stored before the callback runs, so the callback finds it in the log. It is
    // given the local string, which stays valid even if the callback clears the log.
    void Write(const std::string& entry) {
        const std::string line = name.empty() ? entry : name + " " + entry;
        log.push_back(line);
        if (onCall) onCall(line);
    }
    void WriteEvent(const char* what, const PlayerEventPtr& e) {
        // Stored first, so a callback run by Write already finds this event at the back. The
        // pointer must not be null, as its type is read next.
        events.push_back(e);
        Write(fmt::format("{} {}", what, static_cast<int>(e->eventType)));
    }

    std::vector<std::string>& log;
    std::string name;
};

}  // namespace ruvi::test
