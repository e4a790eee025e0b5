/*
 * Swaps spdlog's default logger for one that writes into a string, so tests can search what was
 * logged, and puts the old logger back on destruction. The sink keeps a reference to the stream
 * held here, which is why copying is disabled. Lines read like "info: text", from trace level up.
 */
#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>

namespace ruvi::test {

// Routes the default spdlog logger into a string for the lifetime of this object.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(stream_);
        sink->set_pattern("%l: %v");
        auto logger = std::make_shared<spdlog::logger>("capture", sink);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    std::string Text() const { return stream_.str(); }
    // Counts matches that do not overlap: "aa" occurs once in "aaa". The needle must not be empty,
    // or the search would never advance.
    int Count(const std::string& needle) const {
        const std::string text = Text();
        int count = 0;
        for (auto pos = text.find(needle); pos != std::string::npos;
             pos = text.find(needle, pos + needle.size())) {
            ++count;
        }
        return count;
    }

private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace ruvi::test
