#pragma once

#include <optional>
#include <string>

namespace ruvi {

class GameSession;

// The values a script may print, by name: money, pearls, level and wave (as shown), bossTime,
// paused, fullscreen, music, sound, popup (the top one's name, or none), gameSeconds, frames.
bool IsScriptValue(const std::string& name);
std::string ScriptValueNamesText();
// The value now, as text; nothing for an unknown name.
std::optional<std::string> ReadScriptValue(GameSession& session, const std::string& name);

}  // namespace ruvi
