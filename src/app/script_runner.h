#pragma once

#include <cstddef>
#include <ostream>

#include "app/game_script.h"

namespace ruvi {

class GameSession;
class HeadlessBackend;

// Plays a script in a headless run through the backend's scripted input, as a person at the
// controls would: one line at a time, each gesture or wait played out before the next line;
// screenshots, prints and expectations act on the game as the last frame left it. Prints go to
// `out` as "name: value". A line that cannot be done (no such UI object to tap, an expectation
// not met, a screenshot not written) is an error on `err` naming the line; the script goes on,
// and Failures() counts them for the run's exit code.
class ScriptRunner {
public:
    ScriptRunner(const GameScript& script, GameSession& session, HeadlessBackend& backend, std::ostream& out,
                 std::ostream& err)
        : script_(script), session_(session), backend_(backend), out_(out), err_(err) {}

    // Before each frame. False once every line has run and played out.
    bool BeforeFrame();
    int Failures() const { return failures_; }

private:
    // Queues or does one line; true when it queued input that must play out first.
    bool Run(const ScriptLine& line);
    void Fail(const ScriptLine& line, const std::string& why);

    const GameScript& script_;
    GameSession& session_;
    HeadlessBackend& backend_;
    std::ostream& out_;
    std::ostream& err_;
    std::size_t next_ = 0;
    int failures_ = 0;
};

}  // namespace ruvi
