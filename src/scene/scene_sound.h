#pragma once

#include <string>

namespace ruvi {

class Scene;

// Plays a named sound through the scene's sound service; silent when the scene has none
// (rule tests that build a bare scene).
void PlaySceneSound(Scene& scene, const std::string& name, float volume, float pitch);

}  // namespace ruvi
