#include "platform/stores/atomic_file_writer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/temp_folder.h"

namespace ruvi {
namespace {

using test::TempFolder;

// The message of the system_error thrown by `write`, or "" when nothing was thrown.
template <typename Write>
std::string ErrorOf(Write write) {
    try {
        write();
    } catch (const std::system_error& e) {
        return e.what();
    }
    return "";
}

TEST(WriteFileAtomically, CreatesAndReplacesLeavingNothingElse) {
    TempFolder folder;
    WriteFileAtomically(folder / "a.json", "first");
    EXPECT_EQ(folder.Read("a.json"), "first");
    WriteFileAtomically(folder / "a.json", "second, longer than the first");
    EXPECT_EQ(folder.Read("a.json"), "second, longer than the first");
    WriteFileAtomically(folder / "a.json", "");
    EXPECT_EQ(folder.Read("a.json"), "");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"a.json"});
}

TEST(WriteFileAtomically, ALeftoverTemporaryFileWithOurPidDoesNotBlockWrites) {
    // After a crash and a reboot the game may get the same pid; its old leftovers must not make
    // the first saves fail. The write counter is small in this process, so these cover it.
    TempFolder folder;
    for (int n = 0; n < 1000; ++n) {
        folder.Write(fmt::format(".a.json.tmp-{}-{}", ::getpid(), n), "stale");
    }
    WriteFileAtomically(folder / "a.json", "fresh");
    EXPECT_EQ(folder.Read("a.json"), "fresh");
}

TEST(WriteFileAtomically, ReportsPathAndReasonAndLeavesTheOldFile) {
    TempFolder folder;
    folder.Write("a.json", "old");
    std::filesystem::create_directory(folder / "dir");

    const std::string missingFolder =
        ErrorOf([&] { WriteFileAtomically(folder / "nowhere" / "a.json", "new"); });
    EXPECT_NE(missingFolder.find((folder / "nowhere").string()), std::string::npos)
        << missingFolder;
    EXPECT_NE(missingFolder.find("No such file or directory"), std::string::npos) << missingFolder;

    const std::string folderInTheWay = ErrorOf([&] { WriteFileAtomically(folder / "dir", "new"); });
    EXPECT_NE(folderInTheWay.find((folder / "dir").string()), std::string::npos) << folderInTheWay;
    EXPECT_NE(folderInTheWay.find("Is a directory"), std::string::npos) << folderInTheWay;

    const std::string fileAsFolder =
        ErrorOf([&] { WriteFileAtomically(folder / "a.json" / "b.json", "new"); });
    EXPECT_NE(fileAsFolder.find("Not a directory"), std::string::npos) << fileAsFolder;

    EXPECT_EQ(folder.Read("a.json"), "old");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"a.json", "dir"}));
}

TEST(WriteFileAtomically, AFullDiskFailsCleanly) {
    // A file-size limit makes write() fail part-way, as a full disk does; in a child process so
    // the limit stays there.
    TempFolder folder;
    folder.Write("a.json", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error =
            ErrorOf([&] { WriteFileAtomically(folder / "a.json", std::string(100000, 'x')); });
        const bool named = error.find((folder / ".a.json.tmp-").string()) != std::string::npos;
        const bool reason = error.find("File too large") != std::string::npos;
        ::_exit(named && reason ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the error did not name the file and the reason";
    EXPECT_EQ(folder.Read("a.json"), "old");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"a.json"});
}

}  // namespace
}  // namespace ruvi
