#include "app/output_file_check.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/stores/file_preference_store.h"

namespace ruvi {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void CheckOutputFile(const fs::path& file, const std::string& option, const std::string& extension) {
    const auto fail = [&](const std::string& why) {
        throw OutputFileError(fmt::format("{} {}: {}", option, file.string(), why));
    };
    if (file.filename().empty()) fail("names a folder, not a file");
    if (!extension.empty() && Lower(file.extension().string()) != extension) {
        fail(fmt::format("the file is written as {}, so its name must end in {}", extension.substr(1), extension));
    }
    std::error_code error;
    if (fs::is_directory(file, error)) fail("is a folder");
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) fail(fmt::format("there is no folder {}", folder.string()));
    if (access(folder.c_str(), W_OK) != 0) fail(fmt::format("the folder {} cannot be written to", folder.string()));
    if (fs::exists(file, error) && access(file.c_str(), W_OK) != 0) fail("the file cannot be written over");
}

void CheckOutputFolder(const fs::path& folder, const std::string& option) {
    const auto fail = [&](const std::string& why) {
        throw OutputFileError(fmt::format("{} {}: {}", option, folder.string(), why));
    };
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) fail("is a file, not a folder");
    const fs::path absolute = fs::absolute(folder, error);
    for (fs::path at = absolute; !at.empty(); at = at.parent_path()) {
        if (fs::exists(at / FilePreferenceStore::FILE_NAME, error)) {
            fail(fmt::format("{} holds a game's save; give a folder outside it", at.string()));
        }
        if (at == at.parent_path()) break;
    }
    fs::path existing = absolute;
    while (!existing.empty() && !fs::is_directory(existing, error) && existing != existing.parent_path()) {
        existing = existing.parent_path();
    }
    if (access(existing.c_str(), W_OK) != 0) fail(fmt::format("the folder {} cannot be written to", existing.string()));
}

}  // namespace ruvi
