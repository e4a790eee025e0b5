#pragma once

#include <filesystem>
#include <ostream>

#include "app/command.h"

namespace ruvi {

// `ruvi gallery OUT`: a picture of every screen and popup of the game in both languages, for a
// person to look through: OUT/NAME-LANG.png ("Map-ru-RU.png"), each taken on a fresh showcase
// save (showcase_save.h) in a folder of its own, never the player's. OUT is made when missing and
// must not lie inside a data folder.
Command AddGalleryCommand(CLI::App& parent, const CommandContext& context);

}  // namespace ruvi
