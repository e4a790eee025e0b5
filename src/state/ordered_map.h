#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace ruvi {

// A small map that remembers the order in which keys were first inserted; the rules walk the
// bought upgrade lines, members and items in that order (the boat level and the saved files
// depend on it). Keys are record addresses, so lookups compare identity.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    const Value* Find(const Key& key) const {
        auto found = FindEntry(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) {
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& e) { return e.first == key; });
        return found == entries.end() ? nullptr : &found->second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Replaces the value of a known key in place; appends a new key at the end.
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            entries.emplace_back(key, std::move(value));
        }
    }

    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    auto FindEntry(const Key& key) const {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries;
};

}  // namespace ruvi
