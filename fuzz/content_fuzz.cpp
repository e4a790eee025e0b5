// The content loader with one content file replaced by any text. The first byte picks the file;
// the rest is its content. Problems are reported; nothing crashes.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/content/content_files.h"
#include "state/content/content_loader.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content to write into, made once per run.
const fs::path& Scratch() {
    static const fs::path folder = [] {
        spdlog::set_level(spdlog::level::off);
        std::string pattern = (fs::temp_directory_path() / "ruvi-fuzz-content-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        fs::copy(RUVI_SOURCE_DIR "/content", pattern, fs::copy_options::recursive);
        return fs::path(pattern);
    }();
    return folder;
}

void Put(const fs::path& path, const char* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* name = ruvi::CONTENT_FILES[data[0] % ruvi::CONTENT_FILES.size()];
    const fs::path target = Scratch() / name;
    const fs::path original = fs::path(RUVI_SOURCE_DIR "/content") / name;
    Put(target, reinterpret_cast<const char*>(data + 1), size - 1);
    (void)ruvi::LoadContent(Scratch(), RUVI_SOURCE_DIR "/assets");
    fs::copy_file(original, target, fs::copy_options::overwrite_existing);
    return 0;
}
