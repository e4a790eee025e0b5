/*
 * Loads and stores the window's rectangle and fullscreen flag as one small JSON object. The four
 * numbers are all or nothing: each goes through ReadInt, and the first that fails leaves the
 * caller with no placement at all. Exceptions thrown while reading or writing the file end here as
 * warnings.
 */
#include "platform/stores/window_placement_file.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/json_numbers.h"
#include "platform/stores/json_object_file.h"
#include "platform/stores/outside_ranges.h"

namespace ruvi {

namespace {

// One whole number of the placement within its range of the outside ranges; a complaint names the
// file, the key and the range.
bool ReadInt(const std::filesystem::path& file, const nlohmann::json& object, const char* key, int& out) {
    // The result is dereferenced unchecked, so every key passed here needs an entry for this file
    // among the outside ranges.
    const OutsideRange& range = *FindOutsideRange(WindowPlacement::FILE_NAME, key);
    auto it = object.find(key);
    const auto value = it == object.end() ? std::nullopt : JsonIntegerAs<int>(*it);
    // The empty case is tested first, so the range only ever sees a real number.
    if (!value || !range.Holds(*value)) {
        spdlog::warn("{}: \"{}\" must be a whole number {}, found {}; the window opens at its default place",
                     file.string(), key, range.Text(), it == object.end() ? "nothing" : DescribeJsonValue(*it));
        return false;
    }
    out = *value;
    return true;
}

}  // namespace

std::optional<WindowPlacement> ReadWindowPlacement(const std::filesystem::path& file) {
    JsonObjectFile read;
    try {
        read = ReadJsonObjectFile(file);
    } catch (const std::exception& e) {
        spdlog::warn("{}: cannot be read ({}); the window opens at its default place", file.string(), e.what());
        return std::nullopt;
    }
    // The one way to get no placement without a warning.
    if (read.state == JsonObjectFile::State::MISSING) return std::nullopt;
    if (read.state == JsonObjectFile::State::BROKEN) {
        spdlog::warn("{}: not a window placement ({}); the window opens at its default place", file.string(),
                     read.problem);
        return std::nullopt;
    }
    WindowPlacement placement;
    const nlohmann::json& o = read.object;
    // The || chain stops at the first failure, so one bad file gives one complaint, and the
    // half-filled placement is dropped.
    if (!ReadInt(file, o, "x", placement.x) || !ReadInt(file, o, "y", placement.y) ||
        !ReadInt(file, o, "width", placement.width) || !ReadInt(file, o, "height", placement.height)) {
        return std::nullopt;
    }
    auto fullscreen = o.find("fullscreen");
    // Unlike the numbers, an absent or non-boolean flag doesn't reject the placement but counts as
    // false; is_boolean goes first because get<bool> throws on other types.
    placement.fullscreen = fullscreen != o.end() && fullscreen->is_boolean() && fullscreen->get<bool>();
    return placement;
}

void WriteWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    // ordered_json keeps this order in the file; plain json would sort the keys, putting
    // "fullscreen" first.
    const nlohmann::ordered_json o{{"x", placement.x},
                                   {"y", placement.y},
                                   {"width", placement.width},
                                   {"height", placement.height},
                                   {"fullscreen", placement.fullscreen}};
    try {
        WriteFileAtomically(file, o.dump(2) + "\n");
    } catch (const std::exception& e) {
        spdlog::warn("the window's place could not be kept: {}", e.what());
    }
}

}  // namespace ruvi
