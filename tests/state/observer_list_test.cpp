/*
 * Checks that an ObserverList stays sound when its observers change it while being called.
 * Recorders write their names to a shared log, and a Meddler also runs one action in the middle of
 * a walk, such as removing, destroying or adding an observer or starting another walk. The log
 * then shows who was called and in which order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/observer_list.h"

namespace ruvi {
namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual void Hear() = 0;
};

struct Recorder : Listener {
    Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void Hear() override { log.push_back(name); }
    std::string name;
    // Shared by the observers of a test, so it must be declared before them.
    std::vector<std::string>& log;
};

// Runs an action the first time it hears, then records like the others.
struct Meddler : Recorder {
    using Recorder::Recorder;
    std::function<void()> action;
    void Hear() override {
        // Recording comes first, so the observer's own name stands ahead of whatever its action
        // causes.
        Recorder::Hear();
        // The action is cleared before it runs. Otherwise an action that starts another walk would
        // reach this observer again and recurse without end.
        if (action) std::exchange(action, nullptr)();
    }
};

void NotifyAll(ObserverList<Listener>& list) {
    list.Notify([](Listener& l) { l.Hear(); });
}

// Three entries for two observers give three calls. Removing `a` drops its first entry, so the
// order turns from a, b, a into b, a.
TEST(ObserverListTest, DuplicatesAreKeptAndRemoveTakesTheFirstOccurrence) {
    std::vector<std::string> log;
    Recorder a("a", log), b("b", log);
    ObserverList<Listener> list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    NotifyAll(list);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    list.Remove(&a);
    log.clear();
    NotifyAll(list);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    list.Remove(&b);
    list.Remove(&b);  // absent: nothing happens
    EXPECT_EQ(list.Size(), 1u);
}

// Removal counts at once, even for an entry the walk has not reached yet, so an observer may be
// freed right after leaving the list.
TEST(ObserverListTest, AnObserverRemovedAndDestroyedDuringAWalkIsNeverCalled) {
    std::vector<std::string> log;
    auto doomed = std::make_unique<Recorder>("doomed", log);
    Meddler first("first", log);
    Recorder last("last", log);
    ObserverList<Listener> list;
    list.Add(&first);
    list.Add(doomed.get());
    list.Add(&last);
    first.action = [&] {
        list.Remove(doomed.get());
        doomed.reset();  // ASan would catch a call through the stale pointer
    };
    NotifyAll(list);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(list.Size(), 2u);
}

// The entry behind the leaver must keep its turn although the one before it has just gone.
TEST(ObserverListTest, SelfRemovalDoesNotSkipTheNextObserver) {
    std::vector<std::string> log;
    Meddler leaver("leaver", log);
    Recorder stayer("stayer", log);
    ObserverList<Listener> list;
    list.Add(&leaver);
    list.Add(&stayer);
    leaver.action = [&] { list.Remove(&leaver); };
    NotifyAll(list);
    EXPECT_EQ(log, (std::vector<std::string>{"leaver", "stayer"}));
    log.clear();
    NotifyAll(list);
    EXPECT_EQ(log, (std::vector<std::string>{"stayer"}));
}

// The walk covers the entries present when it began, so `late` is first heard in the second walk.
TEST(ObserverListTest, AnObserverAddedDuringAWalkWaitsForTheNextOne) {
    std::vector<std::string> log;
    Meddler adder("adder", log);
    Recorder late("late", log);
    ObserverList<Listener> list;
    list.Add(&adder);
    adder.action = [&] { list.Add(&late); };
    NotifyAll(list);
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    log.clear();
    NotifyAll(list);
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "late"}));
}

// The inner walk ends while the outer one still holds its place in the list, so entries may not
// shift until the outer one is done too.
TEST(ObserverListTest, NestedWalksCompactOnlyAfterTheOutermostEnds) {
    std::vector<std::string> log;
    Meddler outer("outer", log);
    Meddler inner("inner", log);
    Recorder tail("tail", log);
    ObserverList<Listener> list;
    list.Add(&outer);
    list.Add(&inner);
    list.Add(&tail);
    outer.action = [&] { NotifyAll(list); };  // inner then removes itself mid-walk
    inner.action = [&] { list.Remove(&inner); };
    NotifyAll(list);
    // outer → (nested: outer, inner, tail) → tail; inner was removed inside the nested walk.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "outer", "inner", "tail", "tail"}));
    // Once the outermost walk is over, the removed entry is gone from the count and the size.
    EXPECT_EQ(list.Count(&inner), 0u);
    EXPECT_EQ(list.Size(), 2u);
}

}  // namespace
}  // namespace ruvi
