#pragma once

namespace ruvi {

// While it lives, Ctrl-C (SIGINT) and SIGTERM no longer kill the process: they are noted, so a
// headless run can stop after its frame, keep what it played and print its summary. The old
// handlers come back when it goes.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // The signal that arrived (SIGINT, SIGTERM), or 0.
    int Caught() const;
    // As if the signal had arrived (tests).
    static void Raise(int signal);
};

}  // namespace ruvi
