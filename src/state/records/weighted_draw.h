#pragma once

#include <cassert>
#include <vector>

#include "platform/services/random_source.h"

namespace ruvi {

// Draws an index of `entries` with chance proportional to weightOf(entry). The running sum walks
// the same floats in the same order as the total, so the walk always ends on an index; ties and
// zero weights go to the earlier entry.
template <typename T, typename WeightOf>
int WeightedDraw(const std::vector<T>& entries, WeightOf weightOf, IRandomSource& random) {
    assert(!entries.empty());
    float total = 0;
    for (const T& entry : entries) total += weightOf(entry);
    const float r = random.Range(0.0f, total);
    float sum = 0;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        sum += weightOf(entries[i]);
        if (r <= sum) return i;
    }
    return 0;
}

}  // namespace ruvi
