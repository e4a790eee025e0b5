#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ruvi {

// Deeper nesting than any file of the game has by far, and far less than the recursive parts of
// the JSON library (copies, dumps, destruction of the parsed tree) can take on the stack.
inline constexpr int MAX_JSON_DEPTH = 64;

// What parsing a JSON text gave: the value, or why not.
struct JsonParseResult {
    std::optional<nlohmann::json> value;
    // The whole explanation, e.g. "[json.exception.parse_error.101] parse error at line 1,
    // column 30: …", valid UTF-8 whatever the text held.
    std::string message;
    // The explanation without the library's prefix and position ("syntax error while parsing
    // …", "number overflow parsing '1e400'").
    std::string reason;
    // Where the problem is: the offending byte counted from 1, or 0 when unknown.
    std::size_t byte = 0;
};

// Parses `text` as JSON the way every reader of the game should: syntax errors, numbers beyond
// a double (1e400), invalid UTF-8 and nesting deeper than `maxDepth` all come back as a problem,
// never as an exception or a stack overflow.
JsonParseResult ParseJsonChecked(std::string_view text, int maxDepth = MAX_JSON_DEPTH);

// `text` with every byte that is not part of a valid UTF-8 sequence replaced by U+FFFD, so it
// can be printed as JSON or shown.
std::string ToValidUtf8(std::string_view text);

}  // namespace ruvi
