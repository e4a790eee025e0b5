#include "app/script_values.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <utility>

#include "app/game_session.h"
#include "platform/core/window_control.h"
#include "screens/common/popup_frame.h"
#include "screens/common/popup_stack.h"
#include "services/scene_pause.h"
#include "services/sound_switch.h"

namespace ruvi {

namespace {

using Reader = std::function<std::string(GameSession&)>;

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}
std::string OnOff(bool value) {
    return value ? "on" : "off";
}

const std::array<std::pair<const char*, Reader>, 13>& Values() {
    static const std::array<std::pair<const char*, Reader>, 13> values{{
        {"money", [](GameSession& s) { return fmt::format("{:.2f}", s.State().mainResource); }},
        {"pearls", [](GameSession& s) { return fmt::format("{}", s.State().pearlResource); }},
        {"level", [](GameSession& s) { return fmt::format("{}", s.State().levelNumber + 1); }},
        {"wave", [](GameSession& s) { return fmt::format("{}", s.State().waveNumber + 1); }},
        {"questProgress", [](GameSession& s) { return fmt::format("{:.2f}", s.State().questProgress); }},
        {"bossTime", [](GameSession& s) { return fmt::format("{:.2f}", s.State().bossCurrentTime); }},
        {"paused", [](GameSession& s) { return YesNo(s.GetScene().IsPaused()); }},
        {"fullscreen", [](GameSession& s) { return YesNo(s.GetScene().GetService<IWindowControl>().IsFullscreen()); }},
        {"music", [](GameSession& s) { return OnOff(s.GetScene().GetService<SoundSwitch>().MusicOn()); }},
        {"sound", [](GameSession& s) { return OnOff(s.GetScene().GetService<SoundSwitch>().SoundOn()); }},
        {"popup",
         [](GameSession& s) {
             const PopupStack* stack = PopupStack::Find(s.GetScene());
             const PopupFrame* top = stack != nullptr ? stack->Top() : nullptr;
             return top != nullptr ? top->name : std::string("none");
         }},
        {"gameSeconds", [](GameSession& s) { return fmt::format("{:.2f}", s.GetScene().Time().time); }},
        {"frames", [](GameSession& s) { return fmt::format("{}", s.GetScene().Time().frameCount); }},
    }};
    return values;
}

}  // namespace

bool IsScriptValue(const std::string& name) {
    for (const auto& [n, read] : Values()) {
        if (name == n) return true;
    }
    return false;
}

std::string ScriptValueNamesText() {
    std::string text;
    for (const auto& [n, read] : Values()) text += (text.empty() ? "" : ", ") + std::string(n);
    return text;
}

std::optional<std::string> ReadScriptValue(GameSession& session, const std::string& name) {
    for (const auto& [n, read] : Values()) {
        if (name == n) return read(session);
    }
    return std::nullopt;
}

}  // namespace ruvi
