// The invited friends of a save are checked when the save is restored: ids the social service
// could not know are dropped without showing them in the log, and the rest of the save stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_world.h"
#include "platform/log_capture.h"
#include "platform/services/social_service.h"
#include "state/save_limits.h"

namespace ruvi {
namespace {

using test::FileWorld;
using test::LogCapture;

const std::filesystem::path FIXTURE = std::filesystem::path(RUVI_SOURCE_DIR) / "tests/state/fixtures/bad_friend_ids";

// Plants every file of the fixture save into the world's data folder and opens it anew.
void PlantFixture(FileWorld& world) {
    for (const auto& entry : std::filesystem::directory_iterator(FIXTURE)) {
        std::ifstream in(entry.path(), std::ios::binary);
        world.WriteFile(entry.path().filename().string(), {std::istreambuf_iterator<char>(in), {}});
    }
    world.Restart();
}

TEST(RestoreFriends, BadIdsAreDroppedUnnamedAndTheRestOfTheSaveIsKept) {
    FileWorld world;
    PlantFixture(world);
    LogCapture log;
    world.state->RestoreState();
    const PlayerState& s = *world.state;

    EXPECT_EQ(s.facebookFriends, (std::vector<std::string>{"100002", "100003", "ann_lee-7"}));
    EXPECT_TRUE(s.isFacebookConnected);
    EXPECT_EQ(s.pearlResource, 42);
    EXPECT_EQ(s.questsSolved, 5);
    EXPECT_EQ(s.questsClaimed, 4);

    // Four entries break the rule (a space and slashes, empty, markup, 65 digits), one repeats.
    const std::string rule = std::string("is not a friend id (") + SOCIAL_ID_RULE + ")";
    EXPECT_EQ(log.Count("facebook.json: facebookFriends["), 5) << log.Text();
    EXPECT_EQ(log.Count(rule), 4) << log.Text();
    EXPECT_EQ(log.Count("facebookFriends[4] repeats an earlier friend"), 1) << log.Text();
    for (const char* id : {"bad id", "Marina", "0000000001", "100002", "100003", "ann_lee"}) {
        EXPECT_EQ(log.Count(id), 0) << "a friend's id is not logged: " << id << "\n" << log.Text();
    }
    // Written back as restored: the next start reads only sound ids.
    EXPECT_EQ(world.ReadJson("facebook.json")["facebookFriends"], (nlohmann::json{"100002", "100003", "ann_lee-7"}));
}

TEST(RestoreFriends, MoreFriendsThanThePageHoldsKeepTheFirstOnes) {
    FileWorld world;
    std::vector<std::string> many;
    for (std::size_t i = 0; i < save_limits::MAX_FRIENDS + 50; ++i) many.push_back("f" + std::to_string(i));
    world.WriteFile("facebook.json", nlohmann::json{{"facebookFriends", many}}.dump());
    world.Restart();
    LogCapture log;
    world.state->RestoreState();
    ASSERT_EQ(world.state->facebookFriends.size(), save_limits::MAX_FRIENDS);
    EXPECT_EQ(world.state->facebookFriends.front(), "f0");
    EXPECT_EQ(world.state->facebookFriends.back(), "f" + std::to_string(save_limits::MAX_FRIENDS - 1));
    EXPECT_EQ(log.Count("facebook.json: facebookFriends holds 150 friends, more than 100"), 1) << log.Text();
}

}  // namespace
}  // namespace ruvi
