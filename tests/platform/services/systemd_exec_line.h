#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace ruvi::test {

// Reads an ExecStart= value back into its words as systemd does (systemd.syntax and
// systemd.service: words split at blanks, double quotes with C escapes, "%%" for a percent sign,
// "$$" for a dollar sign). A lone "%" or "$" would be a specifier or a variable: nullopt, as
// would an unknown escape or an open quote, so a test sees anything systemd would read otherwise.
inline std::optional<std::vector<std::string>> ReadSystemdExecLine(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        const bool quoted = line[i] == '"';
        if (quoted) ++i;
        for (;; ++i) {
            if (i >= line.size()) {
                if (quoted) return std::nullopt;
                break;
            }
            const char c = line[i];
            if (quoted && c == '"') {
                ++i;
                break;
            }
            if (!quoted && (c == ' ' || c == '\t')) break;
            if (c == '%' || c == '$') {
                if (i + 1 >= line.size() || line[i + 1] != c) return std::nullopt;
                word += c;
                ++i;
            } else if (c == '\\') {
                if (++i >= line.size()) return std::nullopt;
                switch (line[i]) {
                    case '\\': word += '\\'; break;
                    case '"': word += '"'; break;
                    case 'n': word += '\n'; break;
                    case 't': word += '\t'; break;
                    case 'x': {
                        if (i + 2 >= line.size()) return std::nullopt;
                        word += static_cast<char>(std::strtol(line.substr(i + 1, 2).c_str(), nullptr, 16));
                        i += 2;
                        break;
                    }
                    default: return std::nullopt;
                }
            } else {
                word += c;
            }
        }
        words.push_back(word);
    }
    return words;
}

// The value of `key=` in a unit file's text, or "" when it has none.
inline std::string UnitValue(const std::string& unit, const std::string& key) {
    const std::string start = key + "=";
    std::size_t at = 0;
    while (at < unit.size()) {
        const std::size_t end = unit.find('\n', at);
        const std::string line = unit.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.rfind(start, 0) == 0) return line.substr(start.size());
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return "";
}

}  // namespace ruvi::test
