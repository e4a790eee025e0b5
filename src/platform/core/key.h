#pragma once

#include <optional>
#include <string_view>

namespace ruvi {

// The keys the game listens to, by meaning rather than by keyboard layout: backends map their own
// key codes onto these. `Back` is the back button of a mouse or a phone; `Question` is "?" (Shift
// and the slash key on most layouts).
enum class Key { Escape, Back, Enter, Space, P, M, F1, F11, F12, Question };

// The name a key goes by in recordings and scripts ("Escape", "F12", "Question" …).
std::string_view KeyName(Key key);
// The key of a name (exactly as KeyName spells it), or nothing.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace ruvi
