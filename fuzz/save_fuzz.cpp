// A restore of the shipped content from a save file holding any text. The first byte picks the
// file (a save-store file or the preferences); the rest is its content. Whatever it holds, the
// restore ends with a sound state and nothing crashes.
#include <spdlog/spdlog.h>

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/stores/in_memory_save_store.h"
#include "platform/stores/json_object_file.h"
#include "state/content/content_loader.h"
#include "state/player_state.h"
#include "state/save_keys.h"

namespace {

using namespace ruvi::save_keys;

// The first input byte modulo 13 picks the entry, so byte 14 gives QUESTS_FILE. Reordering or
// inserting entries changes which file an already collected input is aimed at.
constexpr const char* FILES[] = {PEARL_FILE,    QUESTS_FILE,   EXP_FILE,     ROULETTE_FILE, RATE_FILE,
                                 FACEBOOK_FILE, UPGRADES_FILE, MEMBERS_FILE, ITEMS_FILE,    DAILY_FILE,
                                 CHESTS_FILE,   TUTORIAL_FILE, "prefs.json"};

// Loaded on the first input and then shared by all later ones in the process. The returned
// reference stays valid because the load result is static.
ruvi::GlobalConfig& Content() {
    static ruvi::ContentLoadResult content = [] {
        spdlog::set_level(spdlog::level::off);
        return ruvi::LoadContent(RUVI_SOURCE_DIR "/content", RUVI_SOURCE_DIR "/assets");
    }();
    assert(content.config);
    return *content.config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string file = FILES[data[0] % std::size(FILES)];
    ruvi::JsonObjectFile parsed =
        ruvi::ParseJsonObjectText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // Text that does not load as a JSON object stops here, so the restore below is exercised only
    // with well-formed objects of arbitrary content.
    if (parsed.state != ruvi::JsonObjectFile::State::LOADED) return 0;

    ruvi::InMemorySaveStore save;
    nlohmann::json prefs = nlohmann::json::object();
    if (file == "prefs.json") {
        prefs = std::move(parsed.object);
    } else {
        save.SetFileJson(file, std::move(parsed.object));
    }
    // Only one store carries the input. When a save-store file was picked, the preferences start
    // as an empty object.
    ruvi::InMemoryPreferenceStore preferences(std::move(prefs));
    ruvi::InMemoryRemoteSettings settings;
    ruvi::SeededRandomSource random(1);
    ruvi::ManualClock clock;
    // The state gets pointers to these locals, so they are declared before it and outlive it.
    ruvi::PlayerState state(Content(), {&save, &preferences, &settings, &random, &clock});
    state.RestoreState();
    // The finite check is needed beside the sign check: NaN < 0 is false, so NaN money would
    // otherwise pass. The trap, unlike an assert, still stops the run in a build with NDEBUG.
    if (!std::isfinite(state.mainResource) || state.mainResource < 0 || state.pearlResource < 0 ||
        state.levelNumber < 0 || state.questsClaimed > state.questsSolved) {
        __builtin_trap();
    }
    return 0;
}
