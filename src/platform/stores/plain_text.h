#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruvi {

// The first byte (from 0) of `line` that is not plain text a person can read: a control
// character other than a tab or a line's closing carriage return, or a byte that is not part of
// valid UTF-8. npos when the whole line is text.
std::size_t FirstNonTextByte(std::string_view line);

// The refusal of a line that is not text, without a byte of it: "not plain text (byte 0x1b at
// column 4)".
std::string NonTextProblem(std::string_view line, std::size_t byte);

// `text` for a message: every byte that is not plain text shown as \xNN, and cut after `maxChars`
// characters with "…".
std::string PrintableExcerpt(std::string_view text, std::size_t maxChars = 60);

}  // namespace ruvi
