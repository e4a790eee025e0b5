#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/autoplay_bot.h"
#include "app/game_session.h"
#include "platform/headless/headless_backend.h"
#include "platform/services/manual_clock.h"
#include "platform/temp_folder.h"

namespace ruvi::test {

// A whole game on the headless backend with the shipped content, in a fresh data folder: what a
// player meets, driven through the real pointer. Start() builds it; nothing runs until Step.
class SessionFixture : public ::testing::Test {
protected:
    ~SessionFixture() override;

    void Start(const std::string& lang = "en-US", std::uint32_t seed = 1);
    // Closes the game (as quitting does) and starts it again on the same data folder.
    void Restart();
    void Stop();
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // The whole bot, as --autoplay runs it, for `seconds` of frames or until `done` holds.
    void PlayBot(AutoplayBot& bot, double seconds, const std::function<bool()>& done = {});
    // The UI object at `path` from a scene root ("ScreensCanvas/Quest/Panel/Body/OK"); fails the
    // test when there is none.
    GameObject& Ui(const std::string& path);
    // Taps the centre of a UI object through the pointer and lets the tap play out (3 frames).
    void Tap(const GameObject& object);
    void Tap(const std::string& path) { Tap(Ui(path)); }
    void Tap(const Component& onObject) { Tap(onObject.GetGameObject()); }
    bool Shown(const std::string& name) const;
    // Taps the HUD's anchor button and lets the quick-access bar open (on its lucky-wheel page).
    void OpenQuickBar();
    // With RUVI_SHOTS set to a folder, saves the screen there as NAME.png (to look at by eye).
    void Shot(const std::string& name);

    GameSession& Session() { return *session_; }
    PlayerState& State() { return session_->State(); }
    HeadlessBackend& Backend() { return *backend_; }
    Scene& GetScene() { return session_->GetScene(); }

    TempFolder data;
    // Whether a fresh save meets what only a first run shows: the guide's intro, the tutorial steps
    // at the quest milestones and the consent question. Off, so a screen's test meets only its
    // screen (the consent then counts as given unless the game saved an answer); the tutorial's
    // own tests switch it on.
    bool firstRun = false;
    // On: the rating prompt comes at its levels; off, so it never covers the screen under test.
    bool ratePrompt = false;
    std::string lang_ = "en-US";
    std::uint32_t seed_ = 1;

private:
    std::unique_ptr<HeadlessBackend> backend_;
    // The real time the saves are paced by: it passes with the frames, as in a game played live.
    ManualClock wallClock_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace ruvi::test
