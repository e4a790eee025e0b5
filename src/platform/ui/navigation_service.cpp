/*
 * Keeps a table from category and name to a handle on a UI object, and beside it a list of
 * recorded names per category. Show, Hide and IsShown go through Find, where an unregistered name
 * and a handle that yields null look the same. A recorded Show adds to the history and Back takes
 * from it; Hide and HideAll leave it alone, so an element hidden by them can still be the one Back
 * removes.
 */
#include "platform/ui/navigation_service.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/game_object.h"

namespace ruvi {

void NavigationService::Register(const std::string& category, const std::string& name, GameObject& element) {
    // Registering a name again replaces its handle; the history holds names, so its entries then
    // mean the new object.
    elements_[category][name] = Handle<GameObject>(&element);
}

GameObject* NavigationService::Find(const std::string& category, const std::string& name) const {
    auto c = elements_.find(category);
    if (c == elements_.end()) return nullptr;
    auto e = c->second.find(name);
    return e == c->second.end() ? nullptr : e->second.Get();
}

bool NavigationService::Show(const std::string& category, const std::string& name, bool recorded) {
    GameObject* element = Find(category, name);
    if (!element) {
        spdlog::error("navigation: no UI element \"{}\" in category \"{}\"", name, category);
        return false;
    }
    element->SetActive(true);
    element->SetAsLastSibling();
    if (recorded) {
        auto& h = history_[category];
        // Keeps each name in the history at most once: after A, B, C, showing A again gives B, C,
        // A, and Back returns to C.
        std::erase(h, name);
        h.push_back(name);
    }
    return true;
}

bool NavigationService::Hide(const std::string& category, const std::string& name) {
    GameObject* element = Find(category, name);
    if (!element) {
        spdlog::error("navigation: no UI element \"{}\" in category \"{}\"", name, category);
        return false;
    }
    element->SetActive(false);
    return true;
}

void NavigationService::HideAll(const std::string& category) {
    auto c = elements_.find(category);
    if (c == elements_.end()) return;
    for (auto& [name, handle] : c->second) {
        if (GameObject* o = handle.Get()) o->SetActive(false);
    }
}

bool NavigationService::IsShown(const std::string& category, const std::string& name) const {
    const GameObject* element = Find(category, name);
    return element && element->ActiveInHierarchy();
}

std::vector<std::string> NavigationService::Names(const std::string& category) const {
    std::vector<std::string> names;
    if (const auto found = elements_.find(category); found != elements_.end()) {
        for (const auto& [name, element] : found->second) {
            if (element) names.push_back(name);
        }
    }
    return names;
}

bool NavigationService::AnyShownBesides(const std::string& category, const std::string& besides) const {
    const auto found = elements_.find(category);
    if (found == elements_.end()) return false;
    for (const auto& [name, element] : found->second) {
        if (name != besides && element && element->ActiveInHierarchy()) return true;
    }
    return false;
}

bool NavigationService::Back(const std::string& category) {
    auto& h = history_[category];
    if (h.empty()) return false;
    // A copy, because pop_back destroys the string a reference would point to.
    const std::string last = h.back();
    h.pop_back();
    Hide(category, last);
    // Shown unrecorded, since the name is already last in the history. With A, B the first Back
    // hides B and shows A, the second hides A, shows nothing and still returns true, and the third
    // returns false.
    if (!h.empty()) Show(category, h.back());
    return true;
}

std::vector<std::string> NavigationService::History(const std::string& category) const {
    auto it = history_.find(category);
    return it == history_.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace ruvi
