#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace ruvi {

// An append-only log of one JSON object per line (analytics events, the ad network's history),
// readable by a person and by `jq`. The file is opened with O_APPEND and every line goes to the
// kernel in one write, so a reader never sees half a line and earlier lines are never touched.
// It is a log, not a state file: there is no temporary-and-rename here.
class JsonLinesLog {
public:
    explicit JsonLinesLog(std::filesystem::path path);
    JsonLinesLog(const JsonLinesLog&) = delete;
    JsonLinesLog& operator=(const JsonLinesLog&) = delete;
    ~JsonLinesLog();

    // Writes `line` and a newline. A failure (no folder, disk full) returns false and the game
    // goes on without the line; the log names the file and the reason at the first failure after
    // a success, not at every event.
    bool Append(const nlohmann::ordered_json& line);

    const std::filesystem::path& Path() const { return path_; }

private:
    bool Open();
    bool Fail(const char* what);

    std::filesystem::path path_;
    int fd_ = -1;
    bool failing_ = false;
};

}  // namespace ruvi
