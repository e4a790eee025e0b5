/*
 * Holds one table that pairs each printable name with a function producing its text from the
 * session. Checking a name, listing the names and reading a value all walk that table, so a new
 * entry becomes known to all three at once. The helpers above the table build the longer texts
 * from the player state. Nothing is cached: a reader runs at the moment its value is asked for.
 */
#include "app/script_values.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <utility>

#include "app/game_session.h"
#include "platform/core/window_control.h"
#include "services/scene_pause.h"
#include "services/sound_switch.h"
#include "state/content/content_enums.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"
#include "state/records/quest_config.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

namespace {

using Reader = std::function<std::string(GameSession&)>;

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}
std::string OnOff(bool value) {
    return value ? "on" : "off";
}

// "number 3, type FISH, progress 4/10", and how many solved quests wait for their claim.
std::string QuestText(const PlayerState& state) {
    // The quest is null when none is in progress; solved quests can still be waiting then, so that
    // part is added in either case.
    const QuestConfig* quest = state.GetQuest();
    std::string text = quest == nullptr ? std::string("none in progress")
                                        : fmt::format("number {}, type {}, progress {:g}/{:g}", quest->number,
                                                      EnumToName(quest->questType), state.questProgress, quest->value);
    // The difference of the two counters is what waits: 5 solved and 3 claimed adds "solved and
    // not claimed 2". Zero or less adds nothing.
    if (const int waiting = state.questsSolved - state.questsClaimed; waiting > 0) {
        text += fmt::format(", solved and not claimed {}", waiting);
    }
    return text;
}

// Gives "off", "12s" or "x3 12s". The default multiplier of 0 means there is none to show, which
// is how gold time uses it.
std::string Running(bool on, float seconds, int multiplier = 0) {
    if (!on) return "off";
    return multiplier > 0 ? fmt::format("x{} {:.0f}s", multiplier, seconds) : fmt::format("{:.0f}s", seconds);
}

std::string BonusesText(const PlayerState& state) {
    return fmt::format("gold {}, fish value {}, crit {}", Running(state.gold, state.goldTime),
                       Running(state.isBonusValue, state.bonusValueTime, state.bonusValueMult),
                       Running(state.isBonusCrit, state.bonusCritTime, state.bonusCritMult));
}

std::string FishnetText(const PlayerState& state) {
    return fmt::format("{:.2f} of {:.2f}, {:.2f} an hour, price {:.2f}", state.netValue, state.netMax,
                       state.netIncome * 3600, state.netPrice);  // the rate per hour, as the fishnet screen shows it
}

// "2: Items (id 1) opens in 30s, Money (id 2) ready".
std::string ChestsText(const PlayerState& state) {
    // The count is the size of the whole list, null entries included, while the loop below skips
    // them; the number can thus be larger than the chests named after it.
    std::string text = fmt::format("{}", state.playerChests.size());
    // Starts as ": " and turns into ", " after the first chest written, so an empty list prints
    // just "0".
    const char* separator = ": ";
    for (const PlayerChestPtr& chest : state.playerChests) {
        if (chest == nullptr) continue;
        const ChestConfig* config = chest->chestConfig;
        const std::string kind = config != nullptr ? fmt::format("{} (id {})", EnumToName(config->type), config->id)
                                                   : std::string("unknown");
        // A remaining time of zero or below means the chest can be opened now.
        const std::string when = chest->time > 0 ? fmt::format("opens in {:.0f}s", chest->time) : std::string("ready");
        text += fmt::format("{}{} {}", separator, kind, when);
        separator = ", ";
    }
    return text;
}

// The array is built on the first call and shared afterwards. Its size is part of the type in both
// places and must match the number of entries: a spare slot would hold a null name, which the
// comparisons with a string cannot take. Level and wave are stored from zero and printed from one,
// so a stored level of 3 prints as 4.
const std::array<std::pair<const char*, Reader>, 17>& Values() {
    static const std::array<std::pair<const char*, Reader>, 17> values{{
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
             // Both the stack and its top popup may be missing; either case reads as "none".
             const PopupStack* stack = PopupStack::Find(s.GetScene());
             const PopupFrame* top = stack != nullptr ? stack->Top() : nullptr;
             return top != nullptr ? top->name : std::string("none");
         }},
        {"gameSeconds", [](GameSession& s) { return fmt::format("{:.2f}", s.GetScene().Time().time); }},
        {"frames", [](GameSession& s) { return fmt::format("{}", s.GetScene().Time().frameCount); }},
        {"quest", [](GameSession& s) { return QuestText(s.State()); }},
        {"bonuses", [](GameSession& s) { return BonusesText(s.State()); }},
        {"fishnet", [](GameSession& s) { return FishnetText(s.State()); }},
        {"chests", [](GameSession& s) { return ChestsText(s.State()); }},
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
    // The comma goes before every name except the first, giving "money, pearls, level" and so on
    // in table order.
    for (const auto& [n, read] : Values()) text += (text.empty() ? "" : ", ") + std::string(n);
    return text;
}

std::optional<std::string> ReadScriptValue(GameSession& session, const std::string& name) {
    for (const auto& [n, read] : Values()) {
        // Only the matching entry's reader is called, so asking for one value does not touch the
        // services behind the others.
        if (name == n) return read(session);
    }
    return std::nullopt;
}

}  // namespace ruvi
