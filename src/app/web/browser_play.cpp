// The game in a web page: the window is the page's canvas, a frame runs at each of the browser's
// animation frames, and the page reaches the running game through the ruvi_web_* calls below.
#include <emscripten/emscripten.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "app/fish_crowd.h"
#include "app/game_session.h"
#include "app/play_command.h"
#include "app/save_commands.h"
#include "app/script_values.h"
#include "app/ui_query.h"
#include "app/window_play.h"
#include "platform/services/system_clock.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"

// The page's side (web/library.js): around every frame it times the frame, notes the first one
// shown and hands what the frame wrote to the browser's storage.
extern "C" void ruvi_page_frame_start();
extern "C" void ruvi_page_frame_done();

namespace ruvi {

namespace {

// One game for the page's whole life: a browser tab has no end of the program to wait for.
struct BrowserGame {
    AppPaths paths;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<GameSession> session;
    // Set once an imported save has replaced the files under the running game, which must then
    // neither step nor write again (the page reloads to start on the imported save).
    bool stopped = false;
    // Fish kept in the water for the frame-time figure; 0: the game's own spawning.
    std::size_t crowd = 0;
};

BrowserGame* game = nullptr;

void RunFrame(void*) {
    if (game->stopped) return;
    if (game->crowd > 0) RefillFishCrowd(*game->session, game->crowd);
    ruvi_page_frame_start();
    game->session->GetEngine().RunFrame();
    ruvi_page_frame_done();
}

// A text handed to the page: valid until the next call.
const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

int PlayInWindow(const CommandContext& context, const PlayOptions& options) {
    if (!options.record.empty() || !options.replay.empty()) {
        context.err << "ruvi: recording and replaying a game need the desktop game\n";
        return 2;
    }
    game = new BrowserGame;
    game->paths = context.Paths();
    SdlBackendOptions backendOptions;
    backendOptions.artDirectory = (game->paths.assetsDir / "art").string();
    backendOptions.packageId = RUVI_PACKAGE_ID;
    // The page sizes the canvas to the browser's window, whatever its size, and the browser
    // paces the frames; decoded pictures are not kept in the page's storage.
    backendOptions.minWidth = 1;
    backendOptions.minHeight = 1;
    backendOptions.paceFrames = false;
    game->backend = std::make_unique<SdlBackend>(backendOptions);
    game->session = std::make_unique<GameSession>(game->paths, context.options.lang, *game->backend);
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, 0);
    return 0;
}

}  // namespace ruvi

using ruvi::game;

// The page asks for everything to be written now: the tab is being hidden or closed.
extern "C" EMSCRIPTEN_KEEPALIVE void ruvi_web_save_now() {
    if (game != nullptr && game->session && !game->stopped) game->session->SaveNow();
}

// Keeps `count` fish in the water from now on (0: as the game spawns them), for the figures;
// returns how many swim there now.
extern "C" EMSCRIPTEN_KEEPALIVE int ruvi_web_keep_fish(int count) {
    if (game == nullptr || !game->session) return 0;
    game->crowd = static_cast<std::size_t>(std::max(0, count));
    return static_cast<int>(ruvi::LiveFish(*game->session));
}

// What a script's `print NAME` prints ("money", "level", "popup", …); empty for an unknown name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ruvi_web_value(const char* name) {
    if (game == nullptr || !game->session) return "";
    return ruvi::Answer(ruvi::ReadScriptValue(*game->session, name).value_or(""));
}

// "x y": the centre of the active UI object of that name or path in canvas pixels, where a
// finger or the mouse presses it; empty when there is none on screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ruvi_web_locate(const char* name) {
    if (game == nullptr || !game->session) return "";
    const ruvi::GameObject* object = ruvi::ui_query::Find(game->session->GetScene(), name);
    const auto* rect = object != nullptr ? object->GetComponent<ruvi::RectTransform>() : nullptr;
    if (rect == nullptr) return "";
    const ruvi::Vec2 centre = ruvi::ScreenCentreOf(*rect);
    return ruvi::Answer(std::to_string(centre.x) + " " + std::to_string(centre.y));
}

// Writes the whole save into `file` as `ruvi save export` does; empty, or why it could not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ruvi_web_export(const char* file) {
    if (game == nullptr || !game->session) return ruvi::Answer("the game has not started");
    std::ostringstream out;
    try {
        game->session->SaveNow();
        ruvi::ExportSave(game->session->DataFolder(), file, ruvi::SharedSystemClock(), out);
    } catch (const std::exception& error) {
        return ruvi::Answer(error.what());
    }
    return ruvi::Answer("");
}

// Replaces the save by the export in `file` as `ruvi save import` does (checked whole first, the
// old save kept as a backup); empty, or why nothing was changed. After an import the game stops
// for the page to start again on the new save.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ruvi_web_import(const char* file) {
    if (game == nullptr || !game->session || game->stopped) return ruvi::Answer("the game is not running");
    std::ostringstream out;
    try {
        game->session->SaveNow();
        ruvi::ImportSave(game->session->DataFolder(), file, ruvi::SharedSystemClock(), out);
    } catch (const std::exception& error) {
        return ruvi::Answer(error.what());
    }
    game->stopped = true;
    emscripten_cancel_main_loop();
    return ruvi::Answer("");
}
