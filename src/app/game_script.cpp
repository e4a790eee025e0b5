/*
 * Turns script text into checked ScriptLine values without running them. ReadGameScript loads the
 * file and hands its text to ParseGameScript, which splits each line with Words, gives the words
 * to ParseLine and collects the complaints. ParseLine and ReadPoint report by returning a message,
 * where an empty one means success. A script comes back only when all its lines are good;
 * otherwise a single ScriptError carries the messages.
 */
#include "app/game_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/output_file_check.h"
#include "app/script_values.h"
#include "platform/core/screen_geometry.h"

namespace ruvi {

namespace {

// Longer waits are surely a typo (a day of game time per line).
constexpr double LONGEST_WAIT = 86400;
constexpr int LONGEST_SWIPE_FRAMES = 600;
constexpr int DEFAULT_SWIPE_FRAMES = 10;
constexpr double MOST_WHEEL_NOTCHES = 100;

struct WheelWay {
    const char* name;
    Vec2 notch;  // InputEvent::wheel
};
constexpr WheelWay WHEEL_WAYS[] = {{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

// The words of a line without its comment; a quoted word may hold spaces and '#'. False when a
// quote is left open.
bool Words(const std::string& line, std::vector<std::string>& words) {
    std::string word;
    // Kept apart from word being empty, so that a pair of quotes with nothing between them still
    // yields an empty word. Quotes need not surround a whole word: ab"c d" gives the one word "abc
    // d".
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        // This also ends a word in the middle: for tap Map#1 the words are "tap" and "Map".
        if (c == '#') break;
        if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // The carriage return counts as a blank, so a file with CRLF line ends splits like one
            // with plain line feeds.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return !quoted;
}

bool ReadNumber(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end is compared with the end of
    // the word: "5s" is refused. The finite test turns away "inf" and "nan", which strtod accepts.
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(out);
}

bool ReadWhole(const std::string& word, int min, int max, int& out) {
    double value = 0;
    // The value is judged by its size, not its spelling, so "3.0" and "1e2" pass as 3 and 100. The
    // range is checked before the cast, which keeps the cast within int, and out stays untouched
    // on failure.
    if (!ReadNumber(word, value) || value != std::floor(value) || value < min || value > max) return false;
    out = static_cast<int>(value);
    return true;
}

// A canvas point from two words; the message says what is wrong.
std::string ReadPoint(const std::string& x, const std::string& y, Vec2& out) {
    double px = 0, py = 0;
    if (!ReadNumber(x, px) || !ReadNumber(y, py)) return fmt::format("'{} {}' is not a point (two numbers)", x, y);
    // The edges belong to the view, so 0 and the full width or height are accepted.
    if (px < 0 || px > ScreenGeometry::REFERENCE_WIDTH || py < 0 || py > ScreenGeometry::REFERENCE_HEIGHT) {
        return fmt::format("{} {} is outside the game view (x 0 to {:.0f}, y 0 to {:.0f})", x, y,
                           ScreenGeometry::REFERENCE_WIDTH, ScreenGeometry::REFERENCE_HEIGHT);
    }
    out = {static_cast<float>(px), static_cast<float>(py)};
    return "";
}

// One line into `out`; the rule it breaks, or "" when it is fine.
std::string ParseLine(const std::vector<std::string>& w, ScriptLine& out) {
    // Needs at least one word; ParseGameScript skips blank and comment lines before calling.
    const std::string& command = w[0];
    const std::size_t n = w.size();
    if (command == "wait") {
        if (n == 3 && (w[2] == "frames" || w[2] == "frame")) {
            out.kind = ScriptLine::Kind::WaitFrames;
            if (!ReadWhole(w[1], 1, 1000000, out.frames)) return "wait N frames takes a whole number from 1";
            return "";
        }
        out.kind = ScriptLine::Kind::WaitSeconds;
        // Other three-word forms end up here too: "wait 5 seconds" has n 3 and is refused by the
        // word count.
        if (n != 2 || !ReadNumber(w[1], out.seconds) || out.seconds <= 0 || out.seconds > LONGEST_WAIT) {
            return fmt::format("wait takes game seconds above 0 and at most {:.0f}, or 'N frames'", LONGEST_WAIT);
        }
        return "";
    }
    if (command == "tap" || command == "click") {
        const bool tap = command == "tap";
        // Two arguments are always taken as a point, so an unquoted name such as tap Money Box is
        // refused as "not a point" rather than looked up.
        if (n == 3) {
            out.kind = tap ? ScriptLine::Kind::TapPoint : ScriptLine::Kind::ClickPoint;
            return ReadPoint(w[1], w[2], out.from);
        }
        if (n == 2 && !w[1].empty()) {
            out.kind = tap ? ScriptLine::Kind::TapObject : ScriptLine::Kind::ClickObject;
            out.text = w[1];
            return "";
        }
        return fmt::format("{} takes a point (X Y) or the name or path of a UI object (quoted when it has spaces)",
                           command);
    }
    if (command == "expect") {
        out.kind = ScriptLine::Kind::Expect;
        out.absent = n == 3 && w[1] == "no";
        // "expect no" on its own is refused, as it would otherwise look for an object called "no".
        // Three words without "no" in the middle, such as expect Money Box, fail as well.
        if ((n != 2 && !out.absent) || w.back().empty() || (n == 2 && w[1] == "no")) {
            return "expect takes the name or path of a UI object, or 'no' and one: expect Map, expect no Map";
        }
        out.text = w.back();
        return "";
    }
    if (command == "swipe") {
        if (n != 5 && n != 6) return "swipe takes two points and optionally the frames it lasts: X1 Y1 X2 Y2 [FRAMES]";
        out.kind = ScriptLine::Kind::Swipe;
        if (std::string problem = ReadPoint(w[1], w[2], out.from); !problem.empty()) return problem;
        if (std::string problem = ReadPoint(w[3], w[4], out.to); !problem.empty()) return problem;
        // Set before the optional word is read: with five words the default stands, with six
        // ReadWhole replaces it or the line is refused.
        out.frames = DEFAULT_SWIPE_FRAMES;
        if (n == 6 && !ReadWhole(w[5], 1, LONGEST_SWIPE_FRAMES, out.frames)) {
            return fmt::format("a swipe lasts a whole number of frames from 1 to {}", LONGEST_SWIPE_FRAMES);
        }
        return "";
    }
    if (command == "wheel") {
        if (n != 4 && n != 5) {
            return "wheel takes a point, a direction and optionally notches: X Y up|down|left|right [N]";
        }
        out.kind = ScriptLine::Kind::Wheel;
        if (std::string problem = ReadPoint(w[1], w[2], out.from); !problem.empty()) return problem;
        const auto way = std::find_if(std::begin(WHEEL_WAYS), std::end(WHEEL_WAYS),
                                      [&](const WheelWay& candidate) { return w[3] == candidate.name; });
        if (way == std::end(WHEEL_WAYS)) {
            return fmt::format("'{}' is not a wheel direction (up, down, left, right)", w[3]);
        }
        double notches = 1;
        if (n == 5 && (!ReadNumber(w[4], notches) || notches <= 0 || notches > MOST_WHEEL_NOTCHES)) {
            return fmt::format("a wheel turns by notches above 0 and at most {:.0f}", MOST_WHEEL_NOTCHES);
        }
        // The unit step is scaled by the notches, which may be fractions: "down 3" gives (0, -3)
        // and "up 0.5" gives (0, 0.5).
        out.wheel = way->notch * static_cast<float>(notches);
        return "";
    }
    if (command == "key") {
        if (n != 2) return "key takes one key, such as F1 or Alt+Enter";
        out.kind = ScriptLine::Kind::KeyTap;
        std::string name = w[1];
        // The prefix counts only at the very start and in this exact case: "Alt+Enter" sets alt
        // and leaves "Enter" to be looked up.
        if (name.rfind("Alt+", 0) == 0) {
            out.alt = true;
            name = name.substr(4);
        }
        const auto key = KeyFromName(name);
        if (!key) {
            return fmt::format(
                "'{}' is not a key of the game (Escape, Back, Enter, Space, P, M, F1, F11, F12, Question)", name);
        }
        out.key = *key;
        return "";
    }
    if (command == "screenshot") {
        if (n != 2) return "screenshot takes one file name (no spaces)";
        out.kind = ScriptLine::Kind::Screenshot;
        out.text = w[1];
        // Checked while parsing, so a bad file name stops the script before its first step instead
        // of halfway through a run. The error is turned into a message to be listed with the
        // others.
        try {
            // The data folder is checked when the run knows it.
            CheckOutputFile(out.text, "screenshot", ".png", {});
        } catch (const OutputFileError& e) {
            return e.what();
        }
        return "";
    }
    if (command == "print") {
        // Tested ahead of the plain values, because "print text NAME" has three words and the last
        // check accepts only two.
        if (n == 3 && w[1] == "text" && !w[2].empty()) {
            out.kind = ScriptLine::Kind::PrintText;
            out.text = w[2];
            return "";
        }
        if (n == 2 && w[1] == "tree") {
            out.kind = ScriptLine::Kind::PrintTree;
            return "";
        }
        if (n != 2 || !IsScriptValue(w[1])) {
            return fmt::format("print takes one of: {}, tree, or text and a UI object's name", ScriptValueNamesText());
        }
        out.kind = ScriptLine::Kind::Print;
        out.text = w[1];
        return "";
    }
    return fmt::format("'{}' is not a command ({})", command, SCRIPT_COMMANDS);
}

}  // namespace

GameScript ParseGameScript(const std::string& text, const std::filesystem::path& file) {
    GameScript script{file, {}};
    std::vector<std::string> problems;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted for blank and comment lines too, so the numbers in messages match the lines of
        // the file.
        ++number;
        std::vector<std::string> words;
        if (!Words(line, words)) {
            problems.push_back(fmt::format("{}:{}: a quote is not closed", file.string(), number));
            continue;
        }
        if (words.empty()) continue;
        ScriptLine parsed;
        parsed.line = number;
        if (std::string problem = ParseLine(words, parsed); !problem.empty()) {
            problems.push_back(fmt::format("{}:{}: {}", file.string(), number, problem));
            // A refused line may be half filled in, so it is dropped, and the loop goes on to find
            // further problems.
            continue;
        }
        script.lines.push_back(std::move(parsed));
    }
    if (!problems.empty()) {
        std::string message;
        for (const std::string& p : problems) message += (message.empty() ? "" : "\n") + p;
        throw ScriptError(message);
    }
    return script;
}

GameScript ReadGameScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(fmt::format("{}: the script cannot be read", file.string()));
    std::ostringstream text;
    // An empty file copies nothing and leaves an empty string, which parses into a script without
    // lines.
    text << in.rdbuf();
    return ParseGameScript(text.str(), file);
}

}  // namespace ruvi
