#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "platform/services/random_source.h"

namespace ruvi::test {

// A random source whose next draws a test queues; with nothing queued a float draw gives the
// low end of its range and an int draw gives min.
class ScriptedRandom : public IRandomSource {
public:
    void QueueFloat(float value) { floats.push_back(value); }
    void QueueInt(int value) { ints.push_back(value); }

    float Range(float min, float max) override {
        if (floats.empty()) return min;
        const float value = floats.front();
        floats.pop_front();
        EXPECT_TRUE(value >= min && value <= max) << value << " queued for a draw in [" << min << ", " << max << "]";
        return value;
    }

    int Range(int min, int maxExclusive) override {
        if (ints.empty()) return min;
        const int value = ints.front();
        ints.pop_front();
        EXPECT_TRUE(value >= min && (value < maxExclusive || min >= maxExclusive))
            << value << " queued for a draw in [" << min << ", " << maxExclusive << ")";
        return value;
    }

private:
    std::deque<float> floats;
    std::deque<int> ints;
};

}  // namespace ruvi::test
