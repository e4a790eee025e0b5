#include "app/input_record.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/temp_folder.h"

namespace ruvi {
namespace {

TEST(InputRecording, ALineThatIsNotUsableJsonIsARecordErrorNamingTheLine) {
    const struct {
        const char* name;
        std::string line;
        const char* says;
    } cases[] = {
        {"a number beyond a double", R"({"recording": 1e400})", "number overflow"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 64"},
        {"cut short", R"({"recording": )", "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        folder.Write("run.jsonl", c.line + "\n");
        try {
            ReadInputRecording(folder / "run.jsonl");
            ADD_FAILURE() << "read";
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("run.jsonl"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace ruvi
