#pragma once

#include <string>

namespace ruvi {

class IRandomSource;
class PlayerState;
class Scene;

// The engine template name of the boat of one boat level.
std::string BoatTemplateName(int boatLevel);

// Registers one template per GlobalConfig::boats entry: a Boat on the water line with its art and
// an animator whose bool "catch" rocks the boat.
void RegisterBoatTemplates(Scene& scene, PlayerState& playerState, IRandomSource& random);

}  // namespace ruvi
