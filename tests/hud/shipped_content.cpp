/*
 * Reads the shipped content and string table from the source tree, so the tests do not depend on
 * the working directory.
 */
#include "hud/shipped_content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "state/content/content_loader.h"

namespace ruvi::test {

std::unique_ptr<GlobalConfig> LoadShippedContent() {
    ContentLoadResult content = LoadContent(RUVI_SOURCE_DIR "/content", RUVI_SOURCE_DIR "/assets");
    // ASSERT needs a void function, so a problem is recorded here and the config is still
    // returned.
    EXPECT_TRUE(content.problems.empty()) << (content.problems.empty() ? "" : content.problems.front().ToString());
    return std::move(content.config);
}

std::string ShippedStringTable() {
    std::ifstream in(RUVI_SOURCE_DIR "/assets/localization.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace ruvi::test
