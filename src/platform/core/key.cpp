/*
 * Translates keys to names and back through one table, so both directions agree.
 */
#include "platform/core/key.h"

#include <array>
#include <utility>

namespace ruvi {

namespace {

// A new Key needs a row here and a larger array size.
constexpr std::array<std::pair<Key, std::string_view>, 10> NAMES{{
    {Key::Escape, "Escape"},
    {Key::Back, "Back"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
    {Key::P, "P"},
    {Key::M, "M"},
    {Key::F1, "F1"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::Question, "Question"},
}};

}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [k, name] : NAMES) {
        if (k == key) return name;
    }
    // No row has this name, so KeyFromName does not turn it back into a key.
    return "?";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [k, n] : NAMES) {
        if (n == name) return k;
    }
    return std::nullopt;
}

}  // namespace ruvi
