/*
 * Checks that one holder at a time owns a data folder, with a second attempt in the same process
 * and with a child process that ends while holding it. Both tests probe through InUseMessage,
 * whose lock lives only inside its try block, so a probe that succeeds frees the folder again and
 * answers with an empty string.
 */
#include "platform/stores/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::TempFolder;

std::string InUseMessage(const std::filesystem::path& folder) {
    try {
        DataFolderLock second(folder);
    } catch (const DataFolderInUse& e) {
        return e.what();
    }
    return "";
}

TEST(DataFolderLock, ASecondHolderIsToldWhoPlaysAndTheFirstKeepsTheFolder) {
    TempFolder folder;
    // Held in an optional so that reset() can end the hold in the middle of the test.
    std::optional<DataFolderLock> first(std::in_place, folder.Path());
    const std::string message = InUseMessage(folder.Path());
    EXPECT_NE(message.find("another game is already playing on the save in " + folder.Path().string()),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("(process " + std::to_string(getpid()) + ")"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_EQ(InUseMessage(folder.Path()), message) << "still held after a refused second game";
    first.reset();
    EXPECT_EQ(InUseMessage(folder.Path()), "") << "free once the first game ends";
}

TEST(DataFolderLock, AGameThatDiesWithoutCleaningUpLeavesTheFolderFree) {
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        [[maybe_unused]] auto* held = new DataFolderLock(folder.Path());  // the process just ends, as in a crash
        // _exit runs no destructors and none of the exit handlers inherited from the test process.
        _exit(0);
    }
    int status = 0;
    // Without this wait the probe could run while the child still holds the folder.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(InUseMessage(folder.Path()), "");
}

}  // namespace
}  // namespace ruvi
