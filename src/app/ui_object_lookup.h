#pragma once

#include <string>

namespace ruvi {

class GameObject;
class Scene;

// The first active UI object of that name (or at that path from the roots), depth first: what a
// script's `tap NAME` and the web page's tests press.
GameObject* FindUiObject(const Scene& scene, const std::string& name);

}  // namespace ruvi
