#pragma once

#include <string>

namespace ruvi {

// The boat of one boat level.
struct BoatTemplate {
    std::string art;
    float width = 4;  // drawn width in world units
};

}  // namespace ruvi
