/*
 * Swaps in handlers for SIGINT and SIGTERM that only store the signal number, which Caught()
 * polls, and puts the previous ones back on destruction. The state is file-wide, so two instances
 * must not overlap.
 */
#include "app/stop_signal.h"

#include <csignal>

namespace ruvi {

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void NoteSignal(int signal) {
    caught = signal;
}

struct sigaction previousInt;
struct sigaction previousTerm;

}  // namespace

StopSignal::StopSignal() {
    caught = 0;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

int StopSignal::Caught() const {
    return caught;
}

void StopSignal::Raise(int signal) {
    caught = signal;
}

}  // namespace ruvi
