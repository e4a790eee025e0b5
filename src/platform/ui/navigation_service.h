#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace ruvi {

class GameObject;

// Shows and hides named UI elements by category ("Fisher", "Ankor"). Screens register their root
// object when they are built; showing activates it and brings it to the front of its siblings,
// hiding deactivates it. Elements shown as `recorded` form a history per category, so Back()
// hides the last of them and shows the one before again.
class NavigationService {
public:
    void Register(const std::string& category, const std::string& name, GameObject& element);
    // False (and an error in the log naming both) when nothing is registered under the name.
    bool Show(const std::string& category, const std::string& name, bool recorded = false);
    bool Hide(const std::string& category, const std::string& name);
    void HideAll(const std::string& category);
    bool IsShown(const std::string& category, const std::string& name) const;
    // Something of the category other than `besides` is shown (a screen the player has open).
    bool AnyShownBesides(const std::string& category, const std::string& besides) const;
    // Something is registered under the name (and still exists).
    bool Has(const std::string& category, const std::string& name) const { return Find(category, name) != nullptr; }
    // Hides the last recorded element and shows the previous recorded one; false with no history.
    bool Back(const std::string& category);
    std::vector<std::string> History(const std::string& category) const;
    // The names registered in the category (that still exist), in name order.
    std::vector<std::string> Names(const std::string& category) const;

private:
    GameObject* Find(const std::string& category, const std::string& name) const;

    std::map<std::string, std::map<std::string, Handle<GameObject>>> elements_;
    std::map<std::string, std::vector<std::string>> history_;
};

}  // namespace ruvi
