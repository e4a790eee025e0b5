#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/core/key.h"

namespace ruvi {

// What a key does in the game.
enum class KeyAction { Back, Confirm, Pause, Fullscreen, Mute, Screenshot, Help };

// A key, with or without Alt held.
struct KeyChord {
    Key key;
    bool alt = false;
};

// One row of the keys table: the action, the keys that do it, how the help shows those keys, and
// the text key of what it does. The table is the one list of keys: the key help shows it and
// DesktopControls acts by it (the README has the same table).
struct KeyCommand {
    KeyAction action;
    std::array<std::optional<KeyChord>, 2> chords;
    const char* shownKeys;
    const char* textKey;
};

std::span<const KeyCommand> KeyCommands();

// The action of a key press; Alt+Enter is fullscreen, a plain Enter confirms.
std::optional<KeyAction> ActionOfKey(Key key, bool alt);

}  // namespace ruvi
