#pragma once

#include <filesystem>
#include <optional>

namespace ruvi {

// Where the window was and how big, kept in the settings folder between runs ("window.json").
struct WindowPlacement {
    static constexpr const char* FILE_NAME = "window.json";

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// The placement kept in `file`; nothing when there is none or it cannot be used (a broken file is
// logged and ignored: the window simply opens at its default place).
std::optional<WindowPlacement> ReadWindowPlacement(const std::filesystem::path& file);

// Keeps `placement` in `file` atomically; a failure is logged, never thrown (the game goes on).
void WriteWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

}  // namespace ruvi
