#pragma once

#include <string>

namespace ruvi {

class FishSet;
class Scene;
struct FishConfig;
struct FishTemplate;
struct GlobalConfig;

// The engine template name of a fish kind: its fishName, which is also its pool name.
std::string FishTemplateName(const FishConfig& fishConfig);

// Registers the template of one fish kind: a root with Fish (the kind's config and speed, the
// live set), its hit circle and a sorting group, and the art as child "Art" at the kind's width.
void RegisterFishTemplate(Scene& scene, const FishTemplate& fishTemplate, FishSet& fishSet);
// Every kind of GlobalConfig::fishes and bossFishes. The config must outlive the scene.
void RegisterFishTemplates(Scene& scene, const GlobalConfig& globalConfig, FishSet& fishSet);

}  // namespace ruvi
