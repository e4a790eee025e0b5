#pragma once

#include <cstddef>
#include <string>

// The sizes of the files the game reads that a person or another program may have written. Each
// is refused before it is read when it is larger, far beyond any real one, so a huge file never
// costs memory or time.

namespace ruvi::input_limits {

// A settings file of the data folder (remote settings, ads, store, social, service keys, window
// placement): a real one is a few hundred bytes.
inline constexpr std::size_t MAX_SETTINGS_FILE_BYTES = std::size_t{1} << 20;
// One file of the save store, or the commit journal holding several: a real one is a few
// kilobytes. A larger one is unreadable, kept aside like any broken file.
inline constexpr std::size_t MAX_SAVE_FILE_BYTES = std::size_t{16} << 20;
// A recording of input: hours of play.
inline constexpr std::size_t MAX_RECORDING_BYTES = std::size_t{64} << 20;
// One line of a recording: the header carries the save (an export, at most 4 MB).
inline constexpr std::size_t MAX_RECORDING_LINE_BYTES = std::size_t{5} << 20;
// A script for a headless run.
inline constexpr std::size_t MAX_SCRIPT_BYTES = std::size_t{1} << 20;

// "1 MiB", "64 MiB", "512 bytes": a cap as a message shows it.
std::string CapText(std::size_t bytes);

}  // namespace ruvi::input_limits
