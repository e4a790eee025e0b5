/*
 * Tells readable text from the rest and renders doubtful text for messages. Both loops use the
 * same two tests: ASCII bytes go through a control check, and a byte of 0x80 or above must start a
 * valid UTF-8 character, whose length moves the loop on.
 */
#include "platform/stores/plain_text.h"

#include <fmt/format.h>

#include "platform/stores/checked_json_parse.h"

namespace ruvi {
namespace {

bool IsControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7f;
}

// The length of the valid UTF-8 character at `i`, or 0.
std::size_t CharacterAt(std::string_view text, std::size_t i) {
    const std::string_view rest = text.substr(i, 4);
    for (std::size_t length = 1; length <= rest.size(); ++length) {
        // Shortest prefix first; one that ToValidUtf8 gives back unchanged is a whole character.
        // For "é" (C3 A9), C3 alone is altered, so the answer is 2.
        if (ToValidUtf8(rest.substr(0, length)) == rest.substr(0, length)) return length;
    }
    return 0;
}

}  // namespace

std::size_t FirstNonTextByte(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            if (IsControl(c)) return i;
            ++i;
            continue;
        }
        const std::size_t length = CharacterAt(line, i);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string NonTextProblem(std::string_view line, std::size_t byte) {
    return fmt::format("not plain text (byte 0x{:02x} at column {})", static_cast<unsigned char>(line[byte]), byte + 1);
}

std::string PrintableExcerpt(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++chars) {
        // Tested only while text remains, so text of exactly `maxChars` characters gets no "…". An
        // escape such as \x1b counts as one character.
        if (chars == maxChars) return out + "…";
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? (IsControl(c) ? 0 : 1) : CharacterAt(text, i);
        if (length == 0) {
            out += fmt::format("\\x{:02x}", c);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace ruvi
