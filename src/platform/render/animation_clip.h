#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ruvi {

// A clip written in code: tracks that move properties of the animated object or of a descendant
// (by path) relative to their values when the clip began. Position and rotation tracks add their
// curve; scale tracks multiply by (1 + curve).
struct AnimationClip {
    enum class Property { PositionX, PositionY, Rotation, ScaleX, ScaleY };
    struct Track {
        std::string path;  // "" = the animated object itself
        Property property = Property::PositionY;
        std::function<float(float seconds)> curve;
    };

    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<Track> tracks;

    // Flattens and widens, then springs back: x by +amount, y by -amount at the middle.
    static AnimationClip Squash(std::string name, float amount, float duration, std::string path = "");
    // Floats up and down forever by `amplitude` world units each `period` seconds.
    static AnimationClip Bob(std::string name, float amplitude, float period, std::string path = "");
    // Hauls the target up by `distance` over the first fifth of `duration`, holds it there and
    // lowers it again over the last fifth (a fishing pull: the catch is shown at the top).
    static AnimationClip Pull(std::string name, float distance, float duration, std::string path = "");
    // Holds everything at rest; the usual default state.
    static AnimationClip Idle(std::string name);
};

}  // namespace ruvi
