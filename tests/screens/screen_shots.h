#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "app/game_session.h"
#include "platform/engine/engine.h"
#include "platform/render/draw_list.h"

namespace ruvi::test {

// Saves the frame as it is now under the temp folder ("ruvi_<name>_<lang>.png"), for a person to
// look at, and says whether it was written.
inline bool SaveShot(GameSession& session, const std::string& name, const std::string& lang) {
    const auto path = std::filesystem::temp_directory_path() / ("ruvi_" + name + "_" + lang + ".png");
    return session.GetEngine().SaveScreenshot(path.string());
}

// Every text run of the last frame drawn.
inline std::set<std::string> DrawnTexts(GameSession& session) {
    std::set<std::string> texts;
    for (const DrawText* text : session.GetEngine().LastDrawList().All<DrawText>()) texts.insert(text->utf8);
    return texts;
}

}  // namespace ruvi::test
