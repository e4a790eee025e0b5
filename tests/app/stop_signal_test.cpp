#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/command_line.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

// A headless run in a child process, told to stop by `signal` once it is under way.
TEST(StopSignal, AHeadlessRunStopsCleanlyWithTheSaveAndTheSummary) {
    for (int signal : {SIGINT, SIGTERM}) {
        const test::TempFolder folder;
        const fs::path save = folder / "save";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Until the run listens, a signal is dropped rather than killing the child; the parent
            // sends again until it stops.
            std::signal(signal, SIG_IGN);
            std::ostringstream out, err;
            const int code = RunCommandLine(
                {"--headless", "--autoplay", "--seconds", "300", "--seed", "3", "--data-dir", save.string()}, out, err);
            std::ofstream(folder / "out.txt") << out.str();
            std::ofstream(folder / "err.txt") << err.str();
            ::_exit(code);
        }
        int status = 0;
        // Under way once the first frame has put the restored save on disk.
        for (int tries = 0; tries < 2000 && !fs::exists(save / "prefs.json") && ::waitpid(child, &status, WNOHANG) == 0;
             ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (int tries = 0; tries < 2000 && ::waitpid(child, &status, WNOHANG) == 0; ++tries) {
            ::kill(child, signal);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(WIFEXITED(status)) << "the run was killed instead of stopping";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        const std::string out = folder.Read("out.txt");
        const std::string err = folder.Read("err.txt");
        EXPECT_NE(out.find("game seconds: "), std::string::npos) << out;
        EXPECT_EQ(out.find("game seconds: 300.00"), std::string::npos) << "it stopped early\n" << out;
        EXPECT_NE(err.find("the progress so far is saved"), std::string::npos) << err;
        EXPECT_TRUE(fs::exists(save / "prefs.json")) << "the progress is on disk";
    }
}

}  // namespace
}  // namespace ruvi
