#pragma once

#include <cstddef>

// The ranges saved and imported values must lie in, far beyond any real play and well inside
// what the rules can count. A save file outside them loads the nearest sound value with a
// warning; an import outside them is refused, naming the key and the rule.

namespace ruvi::save_limits {

// Levels repeat through the level list, so only overflow bounds them.
inline constexpr int MAX_LEVEL_NUMBER = 1'000'000;
// Upgrade and member levels (an upgrade line with a maximum in the content stops there).
inline constexpr int MAX_BOUGHT_LEVEL = 1'000'000;
// Entries of the saved lists: upgrades, members, items, chests, friends.
inline constexpr std::size_t MAX_LIST_ENTRIES = 1'000;
// Invited friends kept and shown; more would not fit the friends page.
inline constexpr std::size_t MAX_FRIENDS = 100;
inline constexpr std::size_t MAX_SLOTS = 4;
inline constexpr double MAX_QUEST_PROGRESS = 1e18;
// Seconds a chest may still need to open (about 115 days).
inline constexpr double MAX_CHEST_SECONDS = 1e7;
// Bytes of a friend's name or a preference string.
inline constexpr std::size_t MAX_NAME_BYTES = 256;
// Bytes of a save export; a real one is a few kilobytes.
inline constexpr std::size_t MAX_IMPORT_BYTES = 4 * 1024 * 1024;

}  // namespace ruvi::save_limits
