#pragma once

namespace ruvi {

// Every random draw of the game goes through one of these, so a seed reproduces a whole run.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // Uniform in [min, maxExclusive); returns min when the range is empty.
    virtual int Range(int min, int maxExclusive) = 0;
};

}  // namespace ruvi
