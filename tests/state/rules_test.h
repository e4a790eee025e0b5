#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "recording_observer.h"
#include "test_world.h"

namespace ruvi::test {

using Log = std::vector<std::string>;

// A fixture for the rule tests: the small world with a recorder on every observer list of its
// state, writing into `log`. Rebuild starts over on a config changed by `edit`.
class RulesTest : public ::testing::Test {
protected:
    RulesTest() { Rebuild({}); }

    void Rebuild(const std::function<void(GlobalConfig&)>& edit) {
        recorder.reset();
        world = std::make_unique<TestWorld>(edit);
        recorder = std::make_unique<RecordingObserver>(log);
        recorder->Attach(world->state);
        log.clear();
    }

    PlayerState& State() { return world->state; }
    // The saved file as it stands now (null when never written).
    nlohmann::json File(const std::string& name) const { return world->saveStore.FileJson(name); }

    Log log;
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<RecordingObserver> recorder;
};

}  // namespace ruvi::test
