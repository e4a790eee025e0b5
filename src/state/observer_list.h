#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ruvi {

// An ordered list of observers that the list does not own. Add appends (duplicates allowed);
// Remove takes out the first occurrence. A walk calls the observers present when it began, in
// order: one added during the walk waits for the next walk, and one removed during the walk is
// not called any more, so an observer that unregisters before it is destroyed is never called
// dangling and no observer that stays is skipped.
template <typename T>
class ObserverList {
public:
    void Add(T* observer) { entries.push_back(observer); }

    void Remove(T* observer) {
        auto found = std::find(entries.begin(), entries.end(), observer);
        if (found == entries.end()) return;
        if (walkDepth > 0) {
            *found = nullptr;  // compacted when the outermost walk ends
            hasHoles = true;
        } else {
            entries.erase(found);
        }
    }

    template <typename Call>
    void Notify(Call&& call) {
        const size_t count = entries.size();
        ++walkDepth;
        for (size_t i = 0; i < count; ++i) {
            if (T* observer = entries[i]) call(*observer);
        }
        if (--walkDepth == 0 && hasHoles) {
            std::erase(entries, nullptr);
            hasHoles = false;
        }
    }

    size_t Count(const T* observer) const {
        return static_cast<size_t>(std::count(entries.begin(), entries.end(), observer));
    }
    size_t Size() const {
        return static_cast<size_t>(entries.size() - std::count(entries.begin(), entries.end(), nullptr));
    }

private:
    std::vector<T*> entries;
    int walkDepth = 0;
    bool hasHoles = false;
};

}  // namespace ruvi
