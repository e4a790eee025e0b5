#pragma once

#include <string>

#include "screens/session_fixture.h"

namespace ruvi {
class Button;
class MapMenu;
class UpgradeMenu;
}  // namespace ruvi

namespace ruvi::test {

// What a saved game holds before the session starts: enough claimed quests for every button and
// tab, and the money, pearls, level and experience a test needs.
struct SavedGame {
    int questsSolved = 9;
    int questsClaimed = 9;  // none waits to be claimed, so no reward screen comes up
    double money = 0;
    int pearls = 0;
    int level = 0;
    int bestLevel = 0;
    int exp = 0;
    int expNext = 0;
};

// A whole game started from a saved state, with the progress screens opened through the HUD's
// buttons by the real pointer. Shot() saves a PNG of the frame when RUVI_SHOT_DIR is set.
class ProgressFixture : public SessionFixture {
protected:
    void StartFrom(const SavedGame& saved, const std::string& lang = "en-US");
    void OpenUpgrades();
    void OpenMap();
    // Lets a popup's open or close animation, or a buy effect, play out.
    void Settle(double seconds = 0.5) { StepSeconds(seconds); }
    UpgradeMenu& Upgrades();
    MapMenu& Map();
    bool Clickable(const Button& button) const;
    void Shot(const std::string& name);
};

}  // namespace ruvi::test
