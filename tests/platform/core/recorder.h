#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace ruvi::test {

// Writes "name:Hook" for every lifecycle call into a shared log; optional actions run in Update,
// OnDisable and OnDestroy.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::function<void()> onUpdate;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override {
        Note("OnDisable");
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }

private:
    void Note(const char* hook) { log_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace ruvi::test
