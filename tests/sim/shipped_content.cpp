/*
 * Loads the shipped content on the first call and gives later callers the same mutable config, so
 * a change made by one test reaches the next.
 */
#include "shipped_content.h"

#include <gtest/gtest.h>

#include "state/content/content_loader.h"

namespace ruvi::test {

GlobalConfig& ShippedContent() {
    static std::unique_ptr<GlobalConfig> config = [] {
        ContentLoadResult loaded = LoadContent(RUVI_SOURCE_DIR "/content", RUVI_SOURCE_DIR "/assets");
        for (const ContentProblem& problem : loaded.problems) ADD_FAILURE() << problem.ToString();
        return std::move(loaded.config);
    }();
    // The null pointer stays in the static, so later calls throw as well.
    if (!config) throw std::runtime_error("the shipped content does not load");
    return *config;
}

}  // namespace ruvi::test
