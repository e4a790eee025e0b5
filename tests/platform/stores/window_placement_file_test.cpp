/*
 * Checks that a window placement survives a write and a read, that a missing or malformed file
 * yields no value, and that a write into a folder that does not exist does not throw. The reader
 * returns an optional, so a bad file looks the same to its caller as no file.
 */
#include "platform/stores/window_placement_file.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace ruvi {
namespace {

TEST(WindowPlacementFile, APlacementReadsBackAndNoFileIsNone) {
    const test::TempFolder folder;
    const auto file = folder / WindowPlacement::FILE_NAME;
    EXPECT_FALSE(ReadWindowPlacement(file).has_value());
    WriteWindowPlacement(file, {-40, 120, 600, 1000, true});
    const auto read = ReadWindowPlacement(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->x, -40);
    EXPECT_EQ(read->y, 120);
    EXPECT_EQ(read->width, 600);
    EXPECT_EQ(read->height, 1000);
    EXPECT_TRUE(read->fullscreen);
}

TEST(WindowPlacementFile, AnUnusableFileIsIgnored) {
    const test::TempFolder folder;
    // Each text breaks a different rule: not JSON, an array instead of an object, zero width, no
    // height, a width of 1e9, a string for x.
    for (const char* text : {"not json", "[1, 2]", R"({"x": 0, "y": 0, "width": 0, "height": 900})",
                             R"({"x": 0, "y": 0, "width": 500})", R"({"x": 0, "y": 0, "width": 1e9, "height": 900})",
                             R"({"x": "left", "y": 0, "width": 500, "height": 900})"}) {
        folder.Write("window.json", text);
        EXPECT_FALSE(ReadWindowPlacement(folder / "window.json").has_value()) << text;
    }
}

TEST(WindowPlacementFile, AFolderThatCannotBeWrittenIsOnlyLogged) {
    WriteWindowPlacement("/nonexistent-folder/window.json", {0, 0, 540, 960, false});
    SUCCEED() << "no throw: the game goes on";
}

}  // namespace
}  // namespace ruvi
