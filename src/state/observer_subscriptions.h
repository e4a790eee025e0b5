#pragma once

#include <functional>
#include <vector>

#include "state/observer_list.h"

namespace ruvi {

// The registrations of one observer in the state's lists, undone together when it goes: a screen
// or system holds one as a member, so no list keeps a pointer to it past its destruction, whatever
// the order in which the scene tears objects down.
class ObserverSubscriptions {
public:
    ObserverSubscriptions() = default;
    ObserverSubscriptions(const ObserverSubscriptions&) = delete;
    ObserverSubscriptions& operator=(const ObserverSubscriptions&) = delete;
    ~ObserverSubscriptions() { Clear(); }

    template <typename T>
    void Add(ObserverList<T>& list, T* observer) {
        list.Add(observer);
        undo_.push_back([&list, observer] { list.Remove(observer); });
    }
    // Leaves every list, last registration first.
    void Clear() {
        while (!undo_.empty()) {
            undo_.back()();
            undo_.pop_back();
        }
    }
    bool Empty() const { return undo_.empty(); }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace ruvi
