#pragma once

#include <cstddef>
#include <ostream>

#include "app/game_script.h"

namespace ruvi {

class GameSession;
class HeadlessBackend;

// Plays a script in a headless run through the backend's scripted input, as a person at the
// controls would: one line at a time, each gesture or wait played out before the next line;
// screenshots and prints act on the game as the last frame left it. Prints go to `out` as
// "name: value".
class ScriptRunner {
public:
    ScriptRunner(const GameScript& script, GameSession& session, HeadlessBackend& backend, std::ostream& out)
        : script_(script), session_(session), backend_(backend), out_(out) {}

    // Before each frame. False once every line has run and played out; throws ScriptError
    // naming the line when one cannot be done (no such UI object, a screenshot not written).
    bool BeforeFrame();

private:
    // Queues or does one line; true when it queued input that must play out first.
    bool Run(const ScriptLine& line);
    [[noreturn]] void Fail(const ScriptLine& line, const std::string& why) const;

    const GameScript& script_;
    GameSession& session_;
    HeadlessBackend& backend_;
    std::ostream& out_;
    std::size_t next_ = 0;
};

}  // namespace ruvi
