/*
 * Plays one clip at a time on an object and its descendants, and changes state on triggers, on
 * bools or when a one-shot clip ends. Play puts back what the last clip moved and then records
 * fresh rest values; Apply computes each frame from those, not from the frame before, so offsets
 * never pile up. Update handles triggers first, then bools, then time, and applies the clip last.
 * The first state added becomes the default, to which finished one-shots, released bools and
 * disabling return.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/game_object.h"

namespace ruvi {

namespace {

float Read(const Transform& t, AnimationClip::Property p) {
    using P = AnimationClip::Property;
    switch (p) {
        case P::PositionX: return t.LocalPosition().x;
        case P::PositionY: return t.LocalPosition().y;
        case P::Rotation: return t.LocalRotation();
        case P::ScaleX: return t.LocalScale().x;
        case P::ScaleY: return t.LocalScale().y;
    }
    return 0;
}

void Write(Transform& t, AnimationClip::Property p, float v) {
    using P = AnimationClip::Property;
    // The whole vector is read first so that writing one component keeps the others.
    Vec3 pos = t.LocalPosition();
    Vec3 scale = t.LocalScale();
    switch (p) {
        case P::PositionX: pos.x = v; t.SetLocalPosition(pos); break;
        case P::PositionY: pos.y = v; t.SetLocalPosition(pos); break;
        case P::Rotation: t.SetLocalRotation(v); break;
        case P::ScaleX: scale.x = v; t.SetLocalScale(scale); break;
        case P::ScaleY: scale.y = v; t.SetLocalScale(scale); break;
    }
}

}  // namespace

void Animator::AddState(AnimationClip clip) {
    // The name is copied before the clip is moved, since it is still needed as the key and perhaps
    // as the default. Adding a state under a known name replaces its clip.
    const std::string name = clip.name;
    states_[name] = std::move(clip);
    if (default_.empty()) {
        default_ = name;
        current_ = name;
    }
}

void Animator::AddTriggerTransition(const std::string& trigger, const std::string& toState) {
    triggerTransitions_[trigger] = toState;
}

void Animator::AddBoolTransition(const std::string& parameter, bool value, const std::string& toState) {
    boolTransitions_.push_back({parameter, value, toState});
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state) {
    // Looked up before anything is restored, so an unknown name leaves the running clip as it is.
    auto it = states_.find(state);
    if (it == states_.end()) {
        spdlog::error("animator on \"{}\" has no state \"{}\"", GetGameObject().Name(), state);
        return;
    }
    // This has to come before the new rest values are read. Otherwise a scale of 1 caught at 1.2
    // in mid-clip would be taken as rest, and the object would stay enlarged.
    RestoreRest();
    current_ = state;
    stateTime_ = 0;
    for (std::size_t i = 0; i < it->second.tracks.size(); ++i) {
        const auto& track = it->second.tracks[i];
        GameObject* target = track.path.empty() ? &GetGameObject() : GetGameObject().Find(track.path);
        if (!target) {
            spdlog::error("clip \"{}\" animates \"{}\", which \"{}\" does not have", state, track.path,
                          GetGameObject().Name());
            // Only this track is dropped. rest_ can therefore be shorter than the track list,
            // which is why each entry stores its track index.
            continue;
        }
        rest_.push_back({i, target, track.property, Read(target->GetTransform(), track.property)});
    }
}

void Animator::RestoreRest() {
    for (const auto& r : rest_) {
        // The handle yields null once the target is gone, and there is then nothing to put back.
        if (GameObject* target = r.target.Get()) Write(target->GetTransform(), r.property, r.value);
    }
    rest_.clear();
}

void Animator::OnDisable() {
    // Without this the targets would stay frozen in mid-clip while the animator is off.
    RestoreRest();
    current_ = default_;
    stateTime_ = 0;
}

void Animator::Update(float dt) {
    if (states_.empty()) return;
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        auto transition = triggerTransitions_.find(*it);
        if (transition == triggerTransitions_.end()) {
            // A trigger without a transition is not consumed; it stays set for the next Update.
            ++it;
            continue;
        }
        Play(transition->second);
        // The new state came from a trigger, so releasing an earlier bool must no longer end it.
        enteredByBool_.clear();
        it = triggers_.erase(it);
    }
    for (const auto& t : boolTransitions_) {
        // Comparing with current_ keeps a held bool from restarting its clip every frame. Running
        // after the triggers, a matching bool overrides a state that one of them has just entered.
        if (GetBool(t.parameter) == t.value && current_ != t.toState) {
            Play(t.toState);
            enteredByBool_ = t.parameter;
        }
    }
    if (!enteredByBool_.empty()) {
        // The state holds while some transition of the same bool still leads to it. If the bool
        // flipped and has a transition for its new value, the loop above has already moved on and
        // this finds that one.
        const bool stillHeld = std::any_of(boolTransitions_.begin(), boolTransitions_.end(), [&](const auto& t) {
            return t.parameter == enteredByBool_ && t.toState == current_ && GetBool(t.parameter) == t.value;
        });
        if (!stillHeld) {
            enteredByBool_.clear();
            Play(default_);
        }
    }
    stateTime_ += dt;
    const AnimationClip& clip = states_.at(current_);
    // The default state is left out, or a one-shot default would restart itself for ever; its time
    // simply runs on past the duration.
    if (!clip.loop && stateTime_ >= clip.duration && current_ != default_) {
        Play(default_);
        return;
    }
    Apply();
}

void Animator::Apply() {
    const AnimationClip& clip = states_.at(current_);
    // A looping clip wraps its time, so 5 seconds into a 2 second loop is 1. The duration check
    // avoids fmod by zero, which gives NaN.
    const float t = clip.loop && clip.duration > 0 ? std::fmod(stateTime_, clip.duration) : stateTime_;
    for (const Rest& rest : rest_) {
        GameObject* target = rest.target.Get();
        if (!target) continue;
        // The index is valid only for the clip that Play recorded it from, so rest_ and current_
        // must change together.
        const auto& track = clip.tracks[rest.track];
        const float offset = track.curve ? track.curve(t) : 0.0f;
        const bool scale = rest.property == AnimationClip::Property::ScaleX ||
                           rest.property == AnimationClip::Property::ScaleY;
        // With a rest value of 2 and an offset of 0.2, a scale becomes 2.4 and a position 2.2.
        Write(target->GetTransform(), rest.property, scale ? rest.value * (1 + offset) : rest.value + offset);
    }
}

}  // namespace ruvi
