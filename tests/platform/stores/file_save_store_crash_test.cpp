#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "platform/kill_while_running.h"
#include "platform/log_capture.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/file_save_store.h"
#include "platform/temp_folder.h"
#include "platform/stores/opened_stores.h"

namespace ruvi {
namespace {

using test::KillWhileRunning;
using test::LogCapture;
using test::TempFolder;

constexpr std::size_t PAYLOAD_SIZE = 1 << 20;

// One version of the saved state: the payload repeats a letter chosen by the version, so a
// file mixing two versions shows.
nlohmann::json Version(int version) {
    return {{"version", version},
            {"payload", std::string(PAYLOAD_SIZE, static_cast<char>('a' + version % 26))}};
}

// The save file holding Version(version) under "state", as FileSaveStore would write it. Built
// by hand: serialising a megabyte through nlohmann in a sanitizer build takes longer than the
// write itself, and the kills should land in the write.
std::string VersionFile(int version) {
    const char letter = static_cast<char>('a' + version % 26);
    return "{\"state\": {\"payload\": \"" + std::string(PAYLOAD_SIZE, letter) +
           "\", \"version\": " + std::to_string(version) + "}}\n";
}

// Runs in the child: saves ever newer versions after `version` until killed, telling the parent
// after the first.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int version, int ready) {
    try {
        WriteFileAtomically(folder / "big.json", VersionFile(++version));
        const char byte = 1;
        if (::write(ready, &byte, 1) != 1) ::_exit(2);
        for (;;) WriteFileAtomically(folder / "big.json", VersionFile(++version));
    } catch (...) {
        ::_exit(3);
    }
}

TEST(FileSaveStoreCrash, AKillMidWriteLeavesTheOldOrTheNewFileNeverAMix) {
    TempFolder folder;
    std::mt19937 moments{2024};
    int lastVersion = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        int status = 0;
        // A random point somewhere in the next few writes (each takes a while); nothing is timed.
        ASSERT_NO_FATAL_FAILURE(KillWhileRunning([&](int ready) { SaveForever(folder.Path(), lastVersion, ready); },
                                                 std::chrono::microseconds(moments() % 20000), status));
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        LogCapture log;
        test::OpenedSaveStore store(folder.Path());
        const auto state = store->Get("big.json", "state");
        ASSERT_TRUE(state) << log.Text();
        const int version = (*state)["version"].get<int>();
        EXPECT_GE(version, lastVersion + 1);
        EXPECT_TRUE(*state == Version(version)) << "a mix of versions";
        EXPECT_EQ(log.Count("warning"), 0) << log.Text();
        lastVersion = version;
    }
    for (const auto& name : folder.Names()) {
        EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace ruvi
