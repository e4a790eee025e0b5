#pragma once

#include <string>

namespace ruvi {

class Scene;
struct ChestConfig;
struct GlobalConfig;

// The engine template name of a chest kind.
std::string ChestTemplateName(const ChestConfig& chestConfig);

// One template per GlobalConfig::chests entry: a Chest with its config, a parent constraint
// (off) to hang it on a hook, and its art hanging below the constrained point.
void RegisterChestTemplates(Scene& scene, const GlobalConfig& globalConfig);

}  // namespace ruvi
