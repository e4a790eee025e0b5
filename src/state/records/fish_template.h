#pragma once

#include <string>

#include "state/records/fish_config.h"

namespace ruvi {

// What the scene copies to put a fish of one kind in the water: its config plus how it looks.
struct FishTemplate {
    FishConfig fishConfig;
    std::string art;             // sprite name in assets/art
    float size = 1;              // drawn width in world units
    float colliderRadius = 0.4f; // trigger circle in world units
    float speed = 1;             // base swimming speed in world units per second
};

}  // namespace ruvi
