#pragma once

namespace ruvi {

// Discovery flags of one fish kind.
struct FishState {
    int id = 0;
    bool isReached = false;
    bool isCaptured = false;
    bool operator==(const FishState&) const = default;
};

}  // namespace ruvi
