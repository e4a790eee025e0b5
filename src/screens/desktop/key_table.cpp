/*
 * Holds the fixed table of key commands and looks up the action for a key press. The key help and
 * the lookup read the same array, so they cannot disagree on which commands exist.
 */
#include "screens/desktop/key_table.h"

namespace ruvi {

namespace {

constexpr std::array<KeyCommand, 7> COMMANDS{{
    {KeyAction::Back, {KeyChord{Key::Escape}, KeyChord{Key::Back}}, "Esc, Back", "keyBack"},
    {KeyAction::Confirm, {KeyChord{Key::Enter}, std::nullopt}, "Enter", "keyConfirm"},
    {KeyAction::Pause, {KeyChord{Key::P}, KeyChord{Key::Space}}, "P, Space", "keyPause"},
    {KeyAction::Fullscreen, {KeyChord{Key::F11}, KeyChord{Key::Enter, true}}, "F11, Alt+Enter", "keyFullscreen"},
    {KeyAction::Mute, {KeyChord{Key::M}, std::nullopt}, "M", "keyMute"},
    {KeyAction::Screenshot, {KeyChord{Key::F12}, std::nullopt}, "F12", "keyScreenshot"},
    {KeyAction::Help, {KeyChord{Key::F1}, KeyChord{Key::Question}}, "F1, ?", "keyHelp"},
}};

}  // namespace

std::span<const KeyCommand> KeyCommands() {
    return COMMANDS;
}

std::optional<KeyAction> ActionOfKey(Key key, bool alt) {
    // An exact match first, so Alt+Enter is not also a plain Enter.
    for (bool exact : {true, false}) {
        for (const KeyCommand& command : COMMANDS) {
            for (const auto& chord : command.chords) {
                // Alt+Enter matches Fullscreen in the first pass, though Confirm's plain Enter
                // stands earlier in the table. Alt+P has no exact match, so the second pass drops
                // the Alt and finds Pause.
                if (chord && chord->key == key && (exact ? chord->alt == alt : !chord->alt)) return command.action;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ruvi
