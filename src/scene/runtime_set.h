#pragma once

#include <algorithm>
#include <vector>

namespace ruvi {

// A shared list of live scene components, in the order they joined and never twice. Members
// remove themselves before they go inactive, so the list holds only live objects.
template <class T>
class RuntimeSet {
public:
    std::vector<T*> items;

    void Add(T* thing) {
        if (std::find(items.begin(), items.end(), thing) == items.end()) items.push_back(thing);
    }
    void Remove(T* thing) { std::erase(items, thing); }
    bool Contains(const T* thing) const { return std::find(items.begin(), items.end(), thing) != items.end(); }

protected:
    RuntimeSet() = default;
    ~RuntimeSet() = default;
};

}  // namespace ruvi
