#pragma once

namespace ruvi {

// Level and spare copies of one owned item.
struct ItemState {
    int level = 0;
    int count = 0;
    bool operator==(const ItemState&) const = default;
};

}  // namespace ruvi
