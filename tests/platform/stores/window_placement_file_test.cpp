/*
 * Writes window placements to a file and reads them back, then feeds the reader broken files and
 * the writer a folder that does not exist. Failure is never an exception here: the reader answers
 * with an empty optional and one warning, and the writer just returns.
 */
#include "platform/stores/window_placement_file.h"

#include <gtest/gtest.h>

#include "platform/log_capture.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

TEST(WindowPlacementFile, APlacementReadsBackAndNoFileIsNone) {
    const test::TempFolder folder;
    const auto file = folder / WindowPlacement::FILE_NAME;
    EXPECT_FALSE(ReadWindowPlacement(file).has_value());
    // A negative x must survive the trip, as a window may start left of the screen's origin.
    WriteWindowPlacement(file, {-40, 120, 600, 1000, true});
    const auto read = ReadWindowPlacement(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->x, -40);
    EXPECT_EQ(read->y, 120);
    EXPECT_EQ(read->width, 600);
    EXPECT_EQ(read->height, 1000);
    EXPECT_TRUE(read->fullscreen);
}

TEST(WindowPlacementFile, AnUnusableFileIsIgnoredWithAWarningNamingTheKeyAndTheRange) {
    const test::TempFolder folder;
    // Each text breaks one rule, and `says` is the part of the warning that must name it.
    // 4294967296 is 2^32, which would turn into a valid 0 if it were narrowed to 32 bits before
    // the range check.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"not json", "not a window placement ([json.exception.parse_error.101]"},
        {"[1, 2]", "must be a JSON object"},
        {R"({"x": 0, "y": 0, "width": 0, "height": 900})",
         R"("width" must be a whole number from 1 to 32768, found number 0)"},
        {R"({"x": 0, "y": 0, "width": 500})", R"("height" must be a whole number from 1 to 32768, found nothing)"},
        {R"({"x": 0, "y": 0, "width": 1e9, "height": 900})", R"("width" must be a whole number from 1 to 32768)"},
        {R"({"x": -40000, "y": 0, "width": 500, "height": 900})", R"("x" must be a whole number from -32768 to 32768)"},
        {R"({"x": 0, "y": 4294967296, "width": 500, "height": 900})", R"("y" must be a whole number from -32768)"},
        {R"({"x": "left", "y": 0, "width": 500, "height": 900})", R"("x" must be a whole number)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so the single warning counted below belongs to this text.
        test::LogCapture log;
        folder.Write("window.json", c.text);
        EXPECT_FALSE(ReadWindowPlacement(folder / "window.json").has_value());
        EXPECT_EQ(log.Count("warning"), 1) << log.Text();
        EXPECT_NE(log.Text().find("window.json"), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find(c.says), std::string::npos) << log.Text();
    }
}

TEST(WindowPlacementFile, AFolderThatCannotBeWrittenIsOnlyLogged) {
    WriteWindowPlacement("/nonexistent-folder/window.json", {0, 0, 540, 960, false});
    // Reached only if the write threw nothing, since an exception would fail the test first.
    SUCCEED() << "no throw: the game goes on";
}

}  // namespace
}  // namespace ruvi
