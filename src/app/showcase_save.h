#pragma once

#include <filesystem>

namespace ruvi {

// Writes a save into an empty or new `folder` that shows the whole game at once: every screen and
// button unlocked, money and pearls to spend, a level past the first, the guide's steps and the
// consent question and the rating prompt all behind the player, so nothing covers a screen
// opened on it. The gallery and the layout check start from it.
void WriteShowcaseSave(const std::filesystem::path& folder);

}  // namespace ruvi
