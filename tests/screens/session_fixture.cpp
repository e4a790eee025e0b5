/*
 * Builds, runs and closes a whole headless game for the screen tests. Start creates the backend,
 * then the session on top of it, and adjusts the scene and preferences before any frame runs.
 * Frames pass through Step, which moves the wall clock and the engine together, and the waiting,
 * tapping and bot helpers all rely on it. Restart goes through Stop and Start with the remembered
 * language and seed, leaving the data folder in place.
 */
#include "screens/session_fixture.h"

#include <cmath>
#include <cstdlib>

#include "app/app_paths.h"
#include "hud/game_menu.h"
#include "hud/rate_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/stores/preference_store.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "services/applovin_ad.h"

namespace ruvi::test {

// Closes the game while the data folder, a member of the fixture, still exists.
SessionFixture::~SessionFixture() {
    Stop();
}

void SessionFixture::Start(const std::string& lang, std::uint32_t seed) {
    lang_ = lang;
    seed_ = seed;
    HeadlessOptions options;
    options.artDirectory = RUVI_SOURCE_DIR "/assets/art";
    options.seed = seed;
    options.packageId = "com.ruvi.rezure";
    backend_ = std::make_unique<HeadlessBackend>(options);
    AppPaths paths;
    paths.contentDir = std::filesystem::path(RUVI_SOURCE_DIR) / "content";
    paths.assetsDir = std::filesystem::path(RUVI_SOURCE_DIR) / "assets";
    paths.dataDir = data.Path();
    session_ = std::make_unique<GameSession>(paths, lang, *backend_);
    session_->PaceSavesBy(wallClock_);
    // A first run skips all the adjustments below, so ratePrompt has no effect when firstRun is
    // set.
    if (firstRun) return;
    if (GameObject* tutorial = GetScene().Find("TutorialSystem")) GetScene().Destroy(*tutorial);
    // Read when the ad service comes up in the first frame: the question is not asked. An answer
    // the game saved (a test may change it in the settings) stays for the restart.
    IPreferenceStore& prefs = session_->Screens().preferences;
    if (prefs.GetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_NOT_ASKED) == ApplovinAd::CONSENT_NOT_ASKED) {
        prefs.SetInt(ApplovinAd::CONSENT_KEY, ApplovinAd::CONSENT_GIVEN);
    }
    if (GameObject* rate = GetScene().Find("RateSystem"); rate != nullptr && !ratePrompt) {
        rate->GetComponent<RateSystem>()->rateState.done = true;
    }
}

void SessionFixture::Stop() {
    // The session was built on a reference to the backend, so it has to go first. Calling Stop
    // twice does no harm, as resetting an empty pointer does nothing.
    session_.reset();
    backend_.reset();
}

void SessionFixture::Restart() {
    Stop();
    // Uses lang_ as it stands now, so a test can change it beforehand to restart in another
    // language.
    Start(lang_, seed_);
}

void SessionFixture::PlayBot(AutoplayBot& bot, double seconds, const std::function<bool()>& done) {
    // Counts sixty frames to a second, so 2 seconds are at most 120 frames. An empty `done` never
    // ends the run early, and a given one is asked before each frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !(done && done()); ++frame) {
        bot.BeforeFrame(Backend().Pointer());
        Step();
    }
}

void SessionFixture::Step(int frames) {
    // The clock takes whole microseconds: a frame of 1/60 second becomes 16667.
    const auto frame =
        std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(backend_->FrameTime()));
    for (int i = 0; i < frames; ++i) {
        wallClock_.Advance(frame);
        session_->GetEngine().RunFrame();
    }
}

void SessionFixture::StepSeconds(double seconds) {
    // Rounds up so that at least the time asked for passes: 0.31 seconds at 60 frames a second is
    // 18.6, run as 19.
    Step(static_cast<int>(std::ceil(seconds / backend_->FrameTime())));
}

GameObject& SessionFixture::Ui(const std::string& path) {
    GameObject* found = GetScene().Find(path);
    if (found == nullptr) {
        ADD_FAILURE() << "no UI object at " << path;
        // The method returns a reference and has nothing to return here, and a fatal assertion
        // only works in a void function, so an exception ends the test.
        throw std::runtime_error("no UI object at " + path);
    }
    return *found;
}

void SessionFixture::Tap(const GameObject& object) {
    backend_->Pointer().TapUi(object);
    Step(3);
}

void SessionFixture::Shot(const std::string& name) {
    const char* folder = std::getenv("RUVI_SHOTS");
    if (folder == nullptr) return;
    EXPECT_TRUE(session_->GetEngine().SaveScreenshot((std::filesystem::path(folder) / (name + ".png")).string()));
}

void SessionFixture::OpenQuickBar() {
    Tap(*session_->GetHud().menu->ankorButton->Find("Face"));
    StepSeconds(0.3);
}

bool SessionFixture::Shown(const std::string& name) const {
    return session_->GetEngine().Navigation().IsShown(FISHER_CATEGORY, name);
}

}  // namespace ruvi::test
