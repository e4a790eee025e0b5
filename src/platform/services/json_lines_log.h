#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace ruvi {

// An append-only log of one JSON object per line (analytics events, the ad network's history),
// readable by a person and by `jq`. The file is opened with O_APPEND and every line goes to the
// kernel in one write, so a reader never sees half a line and earlier lines are never touched.
// It is a log, not a state file: there is no temporary-and-rename here.
// A line that would take the file past `maxBytes` first moves it to NAME.1 (replacing the older
// one) and starts it again, so however long the game is played the two hold at most the last
// 2 × maxBytes and at least the last maxBytes. Writers sharing the file follow the move.
class JsonLinesLog {
public:
    static constexpr std::uintmax_t MAX_BYTES = 1024 * 1024;

    explicit JsonLinesLog(std::filesystem::path path, std::uintmax_t maxBytes = MAX_BYTES);
    JsonLinesLog(const JsonLinesLog&) = delete;
    JsonLinesLog& operator=(const JsonLinesLog&) = delete;
    ~JsonLinesLog();

    // Writes `line` and a newline. A failure (no folder, disk full) returns false and the game
    // goes on without the line; the log names the file and the reason at the first failure after
    // a success, not at every event.
    bool Append(const nlohmann::ordered_json& line);

    const std::filesystem::path& Path() const { return path_; }
    // Where the older lines go.
    std::filesystem::path OlderPath() const;

private:
    bool Open();
    // Opens the file again when another writer moved it away; moves it to OlderPath first when
    // `adding` bytes would take it past the limit.
    bool MakeRoom(std::size_t adding);
    bool Fail(const char* what);

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int fd_ = -1;
    bool failing_ = false;
};

}  // namespace ruvi
