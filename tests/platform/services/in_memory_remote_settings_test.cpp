/*
 * Checks that settings held in memory convert numbers on reading, fall back to the caller's
 * default and count the reads of each key.
 */
#include "platform/services/in_memory_remote_settings.h"

#include <gtest/gtest.h>

namespace ruvi {
namespace {

TEST(InMemoryRemoteSettings, SameTypingRulesAsTheFile) {
    InMemoryRemoteSettings settings{{{"max_chests", 0}, {"boss_time", 12}, {"rate_first", 1.5}}};
    EXPECT_EQ(settings.GetInt("max_chests", 8), 0);
    EXPECT_FLOAT_EQ(settings.GetFloat("boss_time", 30), 12.f);
    EXPECT_EQ(settings.GetInt("rate_first", 1), 1);
    EXPECT_EQ(settings.GetInt("NotificationTime3", 72), 72);
}

TEST(InMemoryRemoteSettings, ChangesShowAtTheNextReadAndReadsAreCounted) {
    InMemoryRemoteSettings settings;
    EXPECT_FLOAT_EQ(settings.GetFloat("gold_damage", 5), 5.f);
    settings.Set("gold_damage", 2.5);
    EXPECT_FLOAT_EQ(settings.GetFloat("gold_damage", 5), 2.5f);
    settings.Remove("gold_damage");
    EXPECT_FLOAT_EQ(settings.GetFloat("gold_damage", 5), 5.f);
    // The count covers the two reads that fell back to the default as well as the one that found
    // 2.5; Set and Remove add nothing to it.
    EXPECT_EQ(settings.ReadCount("gold_damage"), 3);
    EXPECT_EQ(settings.ReadCount("boss_time"), 0);
}

}  // namespace
}  // namespace ruvi
