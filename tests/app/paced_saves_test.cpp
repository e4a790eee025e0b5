// The game writes its progress at most once a second while it runs, and everything at once when
// it stands still, goes to the background or closes: a player never loses more than that second.
#include <gtest/gtest.h>

#include <functional>

#include "platform/services/system_clock.h"
#include "platform/stores/file_preference_store.h"
#include "screens/session_fixture.h"

namespace ruvi::test {
namespace {

class PacedSavesTest : public SessionFixture {
protected:
    // The money the next start would find.
    double MoneyOnDisk() const {
        StoreFolder folder(data.Path(), SharedSystemClock());
        FilePreferenceStore preferences(folder);
        return PlayerState::LoadDouble(preferences, PlayerState::MAIN_RESOURCE_LOW_NAME,
                                       PlayerState::MAIN_RESOURCE_HI_NAME);
    }

    // Starts a game and earns twice within a moment, so the second change waits in memory;
    // answers the money earned in all.
    double EarnWithinASecond() {
        Start();
        StepSeconds(2);
        State().RewardMainResource(5);
        Step();
        State().RewardMainResource(7);
        Step();
        EXPECT_EQ(MoneyOnDisk(), State().mainResource - 7) << "the second change waits for its second";
        return State().mainResource;
    }
};

struct StandStill {
    const char* what;
    std::function<void(ScriptedPointer&)> act;
};

TEST_F(PacedSavesTest, WhatWaitsIsWrittenAtOnceWhenTheGameStandsStillOrGoesToTheBackground) {
    const StandStill cases[] = {
        {"the player pauses", [](ScriptedPointer& p) { p.KeyTap(Key::P); }},
        {"the window loses the focus", [](ScriptedPointer& p) { p.Focus(false); }},
        {"the window is minimised", [](ScriptedPointer& p) { p.Minimise(true); }},
    };
    for (const StandStill& c : cases) {
        SCOPED_TRACE(c.what);
        const double earned = EarnWithinASecond();
        c.act(Backend().Pointer());
        Step(2);
        EXPECT_EQ(MoneyOnDisk(), earned);
        Stop();
    }
}

TEST_F(PacedSavesTest, WhatWaitsIsWrittenWithinASecondOfPlay) {
    const double earned = EarnWithinASecond();
    StepSeconds(std::chrono::duration<double>(GameSession::SAVE_PACING).count());
    EXPECT_EQ(MoneyOnDisk(), earned);
}

TEST_F(PacedSavesTest, QuittingWritesEverything) {
    const double earned = EarnWithinASecond();
    Stop();
    EXPECT_EQ(MoneyOnDisk(), earned);
    Start();
    Step(3);
    EXPECT_EQ(State().mainResource, earned);
}

}  // namespace
}  // namespace ruvi::test
