#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/animation_clip.h"

namespace ruvi {

// A small state machine of code-defined clips driven by trigger and bool parameters:
//   anim.AddState(AnimationClip::Idle("idle"));
//   anim.AddState(AnimationClip::Pull("pull", 1.5f, 4.0f, "Hook"));
//   anim.AddTriggerTransition("catch", "pull");     // SetTrigger("catch") plays "pull" once
//   anim.AddBoolTransition("catch", true, "squash"); // held while SetBool("catch", true)
// The first state added is the default; a clip that does not loop returns to it when done, and a
// state entered through a bool returns to it when the bool drops. A trigger stays set until a
// transition uses it. Animated objects should not be moved by other code at the same time.
class Animator : public Component {
public:
    void AddState(AnimationClip clip);
    void AddTriggerTransition(const std::string& trigger, const std::string& toState);
    void AddBoolTransition(const std::string& parameter, bool value, const std::string& toState);

    void SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }
    void ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }
    void SetBool(const std::string& parameter, bool value) { bools_[parameter] = value; }
    bool GetBool(const std::string& parameter) const;
    const std::string& CurrentState() const { return current_; }
    // Time into the current state's clip.
    float StateTime() const { return stateTime_; }
    void Play(const std::string& state);

protected:
    void OnDisable() override;
    void Update(float dt) override;

private:
    struct Rest {
        std::size_t track;
        Handle<GameObject> target;
        AnimationClip::Property property;
        float value;
    };
    struct BoolTransition {
        std::string parameter;
        bool value;
        std::string toState;
    };
    void Apply();
    void RestoreRest();

    std::map<std::string, AnimationClip> states_;
    std::string default_;
    std::string current_;
    std::string enteredByBool_;
    float stateTime_ = 0;
    std::map<std::string, std::string> triggerTransitions_;
    std::vector<BoolTransition> boolTransitions_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::vector<Rest> rest_;
};

}  // namespace ruvi
