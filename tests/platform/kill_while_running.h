#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace ruvi::test {

// Runs `work(readyFd)` in a forked child and kills it with SIGKILL `lead` after the child has
// written one byte to `readyFd` to say it is under way; `work` runs until killed. `status` gets
// the child's wait status. A child that cannot start, or dies before its byte, fails the test.
template <class Work>
void KillWhileRunning(Work&& work, std::chrono::microseconds lead, int& status) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        work(pipeEnds[1]);
        ::_exit(4);  // `work` came back, which it must not: the parent sees no kill
    }
    ::close(pipeEnds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeEnds[0], &ready, 1), 1) << "the child died before it was under way";
    ::close(pipeEnds[0]);
    std::this_thread::sleep_for(lead);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

}  // namespace ruvi::test
