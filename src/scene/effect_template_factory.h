#pragma once

#include <string>
#include <vector>

namespace ruvi {

class Scene;

inline constexpr const char* MONEY_EFFECT_TEMPLATE = "effect_money";
inline constexpr const char* PEARL_EFFECT_TEMPLATE = "effect_pearl";
inline constexpr const char* BANNER_EFFECT_TEMPLATE = "effect_banner";

// The critical-hit markers, one of which is picked at random.
std::vector<std::string> CritEffectTemplates();

// Registers the money label (a MoneyEffect with label and shadow), the flying pearl and the
// critical-hit markers: canvas objects, to be made under the effect spawner's root.
void RegisterEffectTemplates(Scene& scene);

}  // namespace ruvi
