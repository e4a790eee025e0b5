/*
 * Turns JSON text into a result object, so that parse failures come back as data and not as
 * exceptions. A plain scan for nesting runs first, so text that is too deep is refused before the
 * library builds a tree from it. Otherwise the library parses the text, and on failure its message
 * is made valid UTF-8 and then cut down to the short reason. A result without a value is a
 * failure.
 */
#include "platform/stores/checked_json_parse.h"

#include <fmt/format.h>

namespace ruvi {
namespace {

// The byte (from 1) of the first opening bracket deeper than `maxDepth`, or 0. Brackets inside
// strings do not count; the text need not be valid JSON, the parser judges that afterwards.
std::size_t FirstTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // An escaped quote must not end the string, or the brackets after it would be
                // counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2 the text "[[[" gives 3, the position of the third bracket counted
            // from 1.
            if (++depth > maxDepth) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

std::string LineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return fmt::format("line {}, column {}", line, byte - lineStart);
}

// nlohmann's text after "[json.exception.…] " and, for parse errors, after the position.
std::string ReasonOf(const std::string& what) {
    std::size_t start = what.find("] ");
    start = start == std::string::npos ? 0 : start + 2;
    if (what.compare(start, 11, "parse error") == 0) {
        const std::size_t colon = what.find(": ", start);
        if (colon != std::string::npos) return what.substr(colon + 2);
    }
    return what.substr(start);
}

}  // namespace

JsonParseResult ParseJsonChecked(std::string_view text, int maxDepth) {
    JsonParseResult result;
    if (const std::size_t deep = FirstTooDeep(text, maxDepth); deep != 0) {
        result.byte = deep;
        result.reason = fmt::format("nested deeper than {} arrays and objects", maxDepth);
        result.message = fmt::format("{} at {}", result.reason, LineAndColumn(text, deep));
        return result;
    }
    try {
        // The text "null" fills the optional with a JSON null, so test the optional itself to tell
        // success from failure.
        result.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        result.byte = e.byte;
        result.message = ToValidUtf8(e.what());
        result.reason = ReasonOf(result.message);
    } catch (const nlohmann::json::exception& e) {
        // A number beyond a double is an out_of_range error of the library, not a parse error.
        result.message = ToValidUtf8(e.what());
        // This kind of exception carries no position, so `byte` stays 0.
        result.reason = ReasonOf(result.message);
    }
    return result;
}

std::string ToValidUtf8(std::string_view text) {
    static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
            min = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
            min = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
            min = 0x10000;
        }
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        // The lead byte alone cannot rule out everything: E0 80 80 decodes to 0, below the minimum
        // 0x800 for three bytes, and ED A0 80 decodes to the surrogate 0xD800.
        valid = valid && code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.append(REPLACEMENT);
            // Steps over one byte only, so that a good character right after a broken sequence
            // survives: E2 82 41 becomes two U+FFFD and "A".
            ++i;
        }
    }
    return out;
}

}  // namespace ruvi
