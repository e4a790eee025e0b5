#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/key.h"
#include "platform/core/vec.h"

namespace ruvi {

// One line of a script for a headless run. Points are canvas reference units seen as on a
// screenshot of the game view: x from 0 (left edge) to 1080, y from 0 (top) to 1920.
struct ScriptLine {
    enum class Kind {
        WaitSeconds, WaitFrames, TapPoint, TapObject, ClickPoint, ClickObject, Swipe, Wheel, KeyTap, Screenshot,
        Print, PrintText, PrintTree, Expect,
    };
    Kind kind = Kind::WaitFrames;
    int line = 0;  // in the file, from 1
    double seconds = 0;
    int frames = 0;
    Vec2 from;
    Vec2 to;
    Vec2 wheel;        // Wheel: the notches turned at `from` (InputEvent::wheel)
    // TapObject, ClickObject, PrintText, Expect: the object's name or path; Screenshot: the file;
    // Print: the value
    std::string text;
    Key key = Key::Escape;
    bool alt = false;
    bool absent = false;  // Expect: `expect no PATH`
};

// A script, every line checked: what a headless run does, in order. A name with spaces is
// quoted ("Money Box"); `#` starts a comment outside quotes.
//   # open the upgrades and take a picture
//   wait 1
//   tap Upgrade
//   wait 0.5
//   expect "Upgrade/Panel/Body/Tabs"
//   click 540 1500
//   screenshot upgrades.png
//   key Escape
//   print money
struct GameScript {
    std::filesystem::path file;
    std::vector<ScriptLine> lines;
};

// A script that cannot run: the message names the file and line ("run.txt:3: …").
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The commands, for messages and the README.
inline constexpr const char* SCRIPT_COMMANDS =
    "wait SECONDS | wait N frames | tap X Y | tap NAME | click X Y | click NAME | swipe X1 Y1 X2 Y2 [FRAMES] | "
    "wheel X Y up|down|left|right [NOTCHES] | key [Alt+]KEY | screenshot FILE.png | print VALUE | "
    "print text NAME | print tree | expect NAME | expect no NAME";

// Reads and checks a whole script; throws ScriptError listing every bad line.
GameScript ReadGameScript(const std::filesystem::path& file);
GameScript ParseGameScript(const std::string& text, const std::filesystem::path& file);

}  // namespace ruvi
