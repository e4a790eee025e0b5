/*
 * Loads and saves the window's place as a small JSON object. Reading is all or nothing for
 * position and size: each number passes through ReadInt, and one that is absent or out of range
 * gives up the whole placement. Exceptions from reading or writing the file end here as warnings,
 * so callers need not handle them.
 */
#include "platform/stores/window_placement_file.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/json_object_file.h"

namespace ruvi {

namespace {

// Sizes past this are no window anyone has; reading them back would only fail to open.
constexpr int LARGEST_SIDE = 32768;

// Leaves out untouched unless the value is accepted. A number written as 800.0 is refused, as it
// is not stored as an integer.
bool ReadInt(const nlohmann::json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    // Checked while still a long long: 5000000000 is refused here instead of being cut down to an
    // int. Negative values pass because x and y may lie left of or above the main monitor.
    if (value < -LARGEST_SIDE || value > LARGEST_SIDE) return false;
    out = static_cast<int>(value);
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
    if (read.state == JsonObjectFile::State::MISSING) return std::nullopt;
    WindowPlacement placement;
    const nlohmann::json& o = read.object;
    // The state is tested first, so a broken file is not searched for keys. Sizes need their own
    // test, since ReadInt lets 0 and negatives through.
    const bool complete = read.state == JsonObjectFile::State::LOADED && ReadInt(o, "x", placement.x) &&
                          ReadInt(o, "y", placement.y) && ReadInt(o, "width", placement.width) &&
                          ReadInt(o, "height", placement.height) && placement.width > 0 && placement.height > 0;
    if (!complete) {
        spdlog::warn(
            "{}: not a window placement (x, y, width, height as whole numbers, sizes above 0); the "
            "window opens at its default place",
            file.string());
        return std::nullopt;
    }
    auto fullscreen = o.find("fullscreen");
    // Optional, unlike the numbers: when absent or not a boolean it counts as false and the
    // placement is still used.
    placement.fullscreen = fullscreen != o.end() && fullscreen->is_boolean() && fullscreen->get<bool>();
    return placement;
}

void WriteWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    // ordered_json keeps the keys in this order; plain json would sort them by name.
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
